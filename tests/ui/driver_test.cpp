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

// The machine sleeps until `until`, woken on time at every planned time on the way; returns the
// number of wakes.
int sleepUntil(ui::RealTimeDriver& driver, form::Millis& wall, form::Millis until) {
  int wakes = 0;
  for (auto planned = driver.plannedTime(); planned && *planned <= until; planned = driver.plannedTime()) {
    wall = *planned;
    driver.wake();
    ++wakes;
  }
  wall = until;
  return wakes;
}

// The driver of a scene on the test's wall clock, from where the scene's virtual clock stands.
struct Driven {
  explicit Driven(app::frmPeblet& scene) : s(scene) {
    logTicks(s, ticks);
    driver.start();
  }

  void sleepUntil(form::Millis until) { wakes += ::sleepUntil(driver, wall, until); }
  // A wake at the present of the wall clock, however late.
  void wake() {
    driver.wake();
    ++wakes;
  }
  // A click, key or menu choice as the window hands it over.
  void event(const std::function<void()>& e) { driver.run(e); }

  app::frmPeblet& s;
  form::Millis wall = s.clock.now();
  int wakes = 0;
  Log ticks;
  ui::RealTimeDriver driver{s, [] {}, [this] { return wall; }};
};

// Names the pet and clicks "Start Game".
void startGame(app::frmPeblet& s) {
  s.txtName.type("Bob");
  s.click("cmdDone");
}

// Where a tick of the log ran, in virtual time.
form::Millis timeOf(const std::string& tick) { return std::stoll(tick.substr(tick.find('@') + 1)); }

// The moments at which a tick other than the clock's ran: one wake each, no more.
int momentsSeen(const Log& ticks) {
  std::vector<form::Millis> seen;
  for (const std::string& tick : ticks)
    if (tick.rfind("tmrTime@", 0) != 0) seen.push_back(timeOf(tick));
  return int(std::unique(seen.begin(), seen.end()) - seen.begin());
}

// A pet left alone from its hatch, ill from its droppings; the tick of the illness clock that
// kills it falls on a multiple of ten seconds.
struct DyingPet {
  DyingPet() {
    const form::Millis hatch = peblet_test::nameAndHatch(g);
    g.advanceTo(hatch + seconds(250));
    Game reference;
    peblet_test::nameAndHatch(reference);
    for (death = seconds(10) * (g.now() / seconds(10) + 1); !reference->imgTomb.visible; death += seconds(10))
      reference.advanceTo(death);
    death -= seconds(10);
  }
  Game g;
  form::Millis death = 0;
};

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

    QCOMPARE(d.wakes, momentsSeen(expected));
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
    Log ticks;
    logTicks(s, ticks);
    g.driver.start();
    sleepUntil(g.driver, g.wall, seconds(15));

    // The act starts the walk to the right, whatever it is.
    form::Millis actedAt = -1;
    std::size_t ticksBefore = 0;
    auto walk = [&] {
      actedAt = s.clock.now();
      ticksBefore = ticks.size();
      s.tmrStage2.start();
    };
    g.change([&](app::frmPeblet& scene) {
      scene.cmdFeed.visible = scene.imgCard1.visible = scene.cmdPlay.visible = true;
      scene.mnuDaytime.enabled = true;
      scene.cmdFeed.onClick = scene.imgCard1.onClick = scene.cmdPlay.onClick = scene.mnuDaytime.onClick = walk;
    });
    const form::Millis moment = seconds(17.437);
    g.wall = moment;  // no wake on the way: the next is planned at 20 s
    if (act == "button") QTest::mouseClick(g.window.button("cmdFeed"), Qt::LeftButton);
    if (act == "picture")
      QTest::mouseClick(g.window.stage(), Qt::LeftButton, {}, g.inside(s.imgCard1, {5, 5}));
    if (act == "esc") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (act == "menu") QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);

    QCOMPARE(actedAt, moment);
    QVERIFY(ticksBefore > 0);
    QCOMPARE(ticks[ticksBefore - 1], at("tmrTime", seconds(17.4)));
    QCOMPARE(int(ticksBefore), int(std::count_if(ticks.begin(), ticks.end(), [&](const std::string& t) {
               return timeOf(t) <= moment;
             })));
    QCOMPARE(s.tmrStage2.due(), moment + 1000);
    QCOMPARE(g.driver.plannedTime(), std::optional<form::Millis>(moment + 1000));
    QCOMPARE(g.driver.sleepsFor(), std::optional<int>(1000));
  }

  // A wake an hour late (a machine or a process that stalled; over a suspend of the machine the
  // monotonic clock stands still, and the pet's time with it): every tick up to the planned time
  // runs at its own time; after it each overdue timer ticks once, in the order of its due time
  // and place, and keeps its rhythm.
  void afterAStallEachOverdueTimerTicksOnce() {
    Game g;
    const form::Millis hatch = peblet_test::nameAndHatch(g);
    g.advanceTo(hatch + seconds(200));  // three droppings, the fourth scheduler on its way
    Driven d(g.s);
    const form::Millis asleep = g.now(), planned = *d.driver.plannedTime();
    QCOMPARE(planned, asleep + 250);  // the three flickers
    const form::Millis resumed = planned + 3600 * 1000 + 7;
    d.wall = resumed;
    d.wake();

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
  // from its first frame, even on a late wake or in the catch-up of a click after a stall. From
  // then on the clock never wakes the machine, and the date stays when midnight passes.
  void theDeathDateIsWrittenInTheSameWakeAsTheDeath_data() {
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<int>("late");
    QTest::newRow("on time") << false << 0;
    QTest::newRow("3 ms late") << false << 3;
    QTest::newRow("an hour late") << false << 3600 * 1000;
    QTest::newRow("a click 5 s after the death") << true << 5000;
  }
  void theDeathDateIsWrittenInTheSameWakeAsTheDeath() {
    QFETCH(bool, byClick);
    QFETCH(int, late);
    DyingPet pet;
    Game& g = pet.g;
    Driven d(g.s);
    d.sleepUntil(pet.death - 1);
    QCOMPARE(g->lblDate2.caption, "");
    QCOMPARE(d.driver.plannedTime(), std::optional<form::Millis>(pet.death));
    d.wall = pet.death + late;
    const int wakes = d.wakes;
    byClick ? d.event([] {}) : d.wake();
    QVERIFY(g->imgTomb.visible);
    QCOMPARE(g->lblDate2.caption, g.calendar.date);
    QCOMPARE(d.wakes - wakes, byClick ? 0 : 1);
    const auto died = std::find(d.ticks.begin(), d.ticks.end(), at("tmrDie", pet.death));
    QVERIFY(died != d.ticks.end() && died + 1 != d.ticks.end());
    QCOMPARE(died[1], at("tmrTime", pet.death));

    // A minute on, past midnight: wakes only for the ticks other than the clock's.
    const std::size_t after = d.ticks.size();
    const form::Millis from = d.wall;
    QVERIFY(!g->tmrTime.needsWake());
    g.calendar.date = "15/12/2026";
    d.sleepUntil(from + seconds(60));
    d.event([] {});
    const Log minute(d.ticks.begin() + long(after), d.ticks.end());
    QCOMPARE(d.wakes - wakes - (byClick ? 0 : 1), momentsSeen(minute));
    QVERIFY2(d.wakes - wakes <= 60, qPrintable(QString::number(d.wakes - wakes)));
    QCOMPARE(g->lblDate2.caption, "14/12/2026");
  }

  // Where a wake comes so late that the death is among the overdue ticks, the clock's overdue tick
  // runs before it, by its earlier due time: the clock's next tick writes the date, at most one
  // period later, and is the one tick of the clock that wakes the machine.
  void aDeathAmongTheOverdueTicksHasItsDateOneClockTickLater() {
    DyingPet pet;
    Game& g = pet.g;
    Driven d(g.s);
    d.sleepUntil(pet.death - 1000);
    QVERIFY(*d.driver.plannedTime() < pet.death - form::kMinimumPeriodMs);  // a flicker or the walk
    d.wall = pet.death + 7;
    d.wake();
    QVERIFY(g->imgTomb.visible);
    QCOMPARE(g->lblDate2.caption, "");
    const auto clockTick = std::find(d.ticks.begin(), d.ticks.end(), at("tmrTime", d.wall));
    const auto died = std::find(d.ticks.begin(), d.ticks.end(), at("tmrDie", d.wall));
    QVERIFY(died != d.ticks.end() && clockTick < died);
    const form::Millis next = g->tmrTime.due();
    QVERIFY(next > d.wall && next <= d.wall + form::kMinimumPeriodMs);
    QCOMPARE(d.driver.plannedTime(), std::optional<form::Millis>(next));
    d.sleepUntil(next);
    QCOMPARE(g->lblDate2.caption, g.calendar.date);
    QCOMPARE(d.ticks.back(), at("tmrTime", next));
    QVERIFY(!g->tmrTime.needsWake());
  }
};

PEBLET_UI_TESTS(RealTimeClock);
#include "driver_test.moc"
