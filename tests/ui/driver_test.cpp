// The real-time driver on a wall clock the test moves by hand: it wakes only for ticks the player
// can see or hear, yet every tick runs at its own virtual time, before any click that follows it.
// No test here sleeps.

#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scene_state.h"
#include "tests/ui/shown_game.h"
#include "tests/ui/ui_tests.h"
#include "ui/real_time_driver.h"

using peblet_test::Game;
using peblet_test::seconds;
using peblet_ui_test::ShownGame;

namespace {

using Log = std::vector<std::string>;

std::string at(const std::string& what, form::Millis when) { return what + "@" + std::to_string(when); }

// Writes down every tick of a timer with a handler as "name@virtual time"; tmrNight stays silent.
void logTicks(app::frmPeblet& s, Log& log) {
  for (form::Timer* t : s.timers)
    if (t->onTick)
      t->onTick = [&s, &log, t, handler = t->onTick] {
        log.push_back(at(t->name(), s.clock.now()));
        handler();
      };
}

// The driver of a scene on the test's wall clock, from where the scene's virtual clock stands.
struct Driven {
  explicit Driven(app::frmPeblet& scene, std::function<void()> redrawAfterWake = [] {})
      : s(scene), redraw(std::move(redrawAfterWake)) {
    logTicks(s, ticks);
    driver.start();
  }

  // The machine sleeps until `until`, woken on time at every planned time on the way.
  void sleepUntil(form::Millis until) {
    for (auto planned = driver.plannedTime(); planned && *planned <= until; planned = driver.plannedTime()) {
      wall = *planned;
      driver.wake();
    }
    wall = until;
  }
  // A click, key or menu choice as the window hands it over.
  template <typename Event>
  void event(Event&& e) {
    driver.catchUp();
    e();
    driver.arm();
  }

  app::frmPeblet& s;
  std::function<void()> redraw;
  form::Millis wall = s.clock.now();
  int wakes = 0;
  Log ticks;
  ui::RealTimeDriver driver{s, [this] { ++wakes; redraw(); }, [this] { return wall; }};
};

// Names the pet and clicks "Start Game".
void startGame(app::frmPeblet& s) {
  s.txtName.type("Bob");
  s.click("cmdDone");
}

// Where a tick of the log ran, in virtual time.
form::Millis timeOf(const std::string& tick) { return std::stoll(tick.substr(tick.find('@') + 1)); }

}  // namespace

class RealTimeClock : public QObject {
  Q_OBJECT
 private slots:
  // The opening, the title screen, a click between two wakes, the egg and the hatched pet: the
  // driven game ticks exactly as the virtual clock alone would, ties by place included
  // (tmrAlien 23 before tmrTime 30 every 100 ms, tmrDie 3 before them every 10 s), and it wakes
  // once for each moment a tick other than the clock's is due, never for the clock alone.
  void catchUpKeepsEveryTickInItsOrder() {
    const form::Millis click = seconds(15.432), end = seconds(80);
    Game reference;
    Log expected;
    logTicks(reference.s, expected);
    reference.advanceTo(click);
    startGame(reference.s);
    reference.advanceTo(end);

    Game g;
    Driven d(g.s);
    d.sleepUntil(click);
    d.event([&] { startGame(g.s); });
    d.sleepUntil(end);
    d.event([] {});
    QCOMPARE(d.ticks, expected);

    std::vector<form::Millis> seen;
    for (const std::string& tick : expected)
      if (tick.rfind("tmrTime@", 0) != 0) seen.push_back(timeOf(tick));
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    QCOMPARE(d.wakes, int(seen.size()));
    QVERIFY2(d.wakes < int(expected.size()) / 4, qPrintable(QString::number(d.wakes)));
  }

  // On the title screen only the illness clock plans a wake; the clock's ticks wait for it.
  void theTitleScreenSleepsUntilTheIllnessClock() {
    Game g;
    Driven d(g.s);
    d.sleepUntil(seconds(12.5));
    QVERIFY(peblet_test::runningTimers(g.s) ==
            (std::vector<std::string>{"tmrDie", "tmrNight", "tmrTime"}));
    d.event([] {});  // a click on nothing plans the same wake
    QCOMPARE(d.driver.plannedTime(), std::optional<form::Millis>(seconds(20)));
    QCOMPARE(d.driver.sleepsFor(), std::optional<int>(seconds(7.5)));
    const int wakes = d.wakes;
    g.calendar.time = "09:41:00";
    d.sleepUntil(seconds(55));
    QCOMPARE(d.wakes - wakes, 4);  // at 20, 30, 40 and 50 s
    QCOMPARE(g->lblTimeNo.caption, "09:41:00");
  }

  // Each way a player acts first runs every tick due before the act, then the act at its real
  // moment; a timer the act starts counts from that moment, and the next wake is planned anew.
  void anActAfterALongSleepSeesEveryTickDueBeforeIt_data() {
    QTest::addColumn<QString>("act");
    QTest::newRow("a button") << "button";
    QTest::newRow("a picture on the stage") << "picture";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("a menu shortcut") << "menu";
  }
  void anActAfterALongSleepSeesEveryTickDueBeforeIt() {
    QFETCH(QString, act);
    ShownGame g;
    app::frmPeblet& s = g.game.s;
    Driven d(s, [&] { g.window.refresh(); });
    g.window.beforeEvent = [&] { d.driver.catchUp(); };
    g.window.onHandled = [&] { d.driver.arm(); };
    d.sleepUntil(seconds(15));

    // The act starts the walk to the right, whatever it is.
    form::Millis actedAt = -1;
    std::size_t ticksBefore = 0;
    auto walk = [&] {
      actedAt = s.clock.now();
      ticksBefore = d.ticks.size();
      s.tmrStage2.start();
    };
    g.change([&](app::frmPeblet& scene) {
      scene.cmdFeed.visible = scene.imgCard1.visible = scene.cmdPlay.visible = true;
      scene.mnuDaytime.enabled = true;
      scene.cmdFeed.onClick = scene.imgCard1.onClick = scene.cmdPlay.onClick = scene.mnuDaytime.onClick = walk;
    });
    const form::Millis moment = seconds(17.437);
    d.wall = moment;  // no wake on the way: the next is planned at 20 s
    if (act == "button") QTest::mouseClick(g.window.button("cmdFeed"), Qt::LeftButton);
    if (act == "picture")
      QTest::mouseClick(g.window.stage(), Qt::LeftButton, {}, g.inside(s.imgCard1, {5, 5}));
    if (act == "esc") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (act == "menu") QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);

    QCOMPARE(actedAt, moment);
    QVERIFY(ticksBefore > 0);
    QCOMPARE(d.ticks[ticksBefore - 1], at("tmrTime", seconds(17.4)));
    QCOMPARE(int(ticksBefore), int(std::count_if(d.ticks.begin(), d.ticks.end(), [&](const std::string& t) {
               return timeOf(t) <= moment;
             })));
    QCOMPARE(s.tmrStage2.due(), moment + 1000);
    QCOMPARE(d.driver.plannedTime(), std::optional<form::Millis>(moment + 1000));
    QCOMPARE(d.driver.sleepsFor(), std::optional<int>(1000));
  }

  // A wake an hour late (a suspended machine): every tick up to the planned time runs at its own
  // time; after it each overdue timer ticks once, in the order of its due time and place, and
  // keeps its rhythm.
  void afterASuspendEachOverdueTimerTicksOnce() {
    Game g;
    const form::Millis hatch = peblet_test::nameAndHatch(g);
    g.advanceTo(hatch + seconds(200));  // three droppings, the fourth scheduler on its way
    Driven d(g.s);
    const form::Millis asleep = g.now(), planned = *d.driver.plannedTime();
    QCOMPARE(planned, asleep + 250);  // the three flickers
    const form::Millis resumed = planned + 3600 * 1000 + 7;
    d.wall = resumed;
    d.driver.wake();

    Log onTime, late;
    for (const std::string& tick : d.ticks) (timeOf(tick) <= planned ? onTime : late).push_back(tick);
    QCOMPARE(onTime, (Log{at("tmrTime", asleep + 50), at("tmrTime", asleep + 100), at("tmrTime", asleep + 150),
                          at("tmrTime", asleep + 200), at("tmrPoop4", planned), at("tmrPoop", planned),
                          at("tmrPoop2", planned), at("tmrTime", planned)}));
    // By due time, then place: the clock, the three flickers, the walk, the illness clock, then
    // the minute timers all due at hatch + 240 s.
    Log expected;
    for (const char* name : {"tmrTime", "tmrPoop4", "tmrPoop", "tmrPoop2", "tmrStage2B", "tmrDie", "tmrAge",
                             "tmrBars3", "tmrOnPoop4", "tmrOnPoop3", "tmrOnPoop", "tmrOnPoop2", "tmrBars"})
      expected.push_back(at(name, resumed));
    QCOMPARE(late, expected);
    QCOMPARE(d.wakes, 1);
    QCOMPARE(g->tmrTime.due(), (resumed / 50 + 1) * 50);
    QCOMPARE(g->tmrDie.due(), (resumed / 10000 + 1) * 10000);
    QVERIFY(*d.driver.plannedTime() > resumed);
  }

  // The illness clock (place 3) and the clock (place 30) share the 50 ms grid: the wake of the
  // death runs the clock's tick of the same moment after it, so the tombstone shows its death date
  // from its first frame, even on a late wake; from then on the clock wakes the machine.
  void theDeathDateIsWrittenInTheSameWakeAsTheDeath() {
    Game g;
    const form::Millis hatch = peblet_test::nameAndHatch(g);
    g.advanceTo(hatch + seconds(250));  // ill from the droppings
    QVERIFY(g->imgSkull.visible);
    Driven d(g.s);
    form::Millis planned = 0;
    while (!g->imgTomb.visible) {
      QCOMPARE(g->lblDate2.caption, "");
      planned = *d.driver.plannedTime();
      d.wall = planned + 3;
      d.driver.wake();
    }
    QCOMPARE(planned % 10000, 0);
    QCOMPARE(g->lblDate2.caption, g.calendar.date);
    const Log lastTwo(d.ticks.end() - 2, d.ticks.end());
    QCOMPARE(lastTwo, (Log{at("tmrDie", planned), at("tmrTime", planned)}));
    QCOMPARE(d.driver.plannedTime(), std::optional<form::Millis>(planned + 50));
  }
};

PEBLET_UI_TESTS(RealTimeClock);
#include "driver_test.moc"
