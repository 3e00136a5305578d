// Which control a click at a point of the client area reaches: the test harness answers as the
// real window does, in the states a life goes through and where the windowed controls overlap.

#include <functional>
#include <set>

#include "tests/support/cards.h"
#include "tests/ui/shown_game.h"
#include "tests/ui/ui_tests.h"

using peblet_test::Game;
using peblet_test::seconds;
using peblet_ui_test::ShownGame;

namespace {

// What the real window hands a click at a client-area pixel to: a button, the name box, or the
// picture or label its container finds there ("" for none).
std::string windowTaker(const ui::MainWindow& w, const app::frmPeblet& s, QPoint p) {
  QWidget* const hit = w.clientArea()->childAt(p);
  for (QWidget* at = hit ? hit : w.clientArea(); at; at = at->parentWidget()) {
    if (at == w.nameBox()) return s.txtName.name;
    for (const form::CommandButton* b : s.buttons)
      if (at == w.button(b->name)) return b->name;
    if (at == w.stage() || at == w.clientArea()) {
      const auto* container = static_cast<const ui::ContainerWidget*>(at);
      const form::Placed* c = container->controlAt(container->mapFromGlobal(w.clientArea()->mapToGlobal(p)));
      return c ? c->name : "";
    }
  }
  return std::string("a widget unknown to the scene: ") + hit->metaObject()->className();
}

// The harness's answer for the same pixel: the window's control there, else the stage's.
std::string harnessTaker(const Game& g, QPoint p) {
  const int x = ui::toTwips(p.x()), y = ui::toTwips(p.y());
  const int frame = app::frmPeblet::kStageFrame;
  const form::Placed* c = g.topmostAt(form::Container::Window, x, y);
  if (!c) c = g.topmostAt(form::Container::Stage, x - g.s.Picture1.left - frame, y - g.s.Picture1.top - frame);
  return c ? c->name : "";
}

// Every few pixels over the client area, and every row and column at and beside the edges of the
// stage, its inner area and each button and the name box, where a pixel decides.
std::vector<QPoint> grid(const ui::MainWindow& w) {
  constexpr int kStep = 4;
  const QSize area = w.clientArea()->size();
  std::set<int> xs, ys;
  for (int x = 0; x < area.width(); x += kStep) xs.insert(x);
  for (int y = 0; y < area.height(); y += kStep) ys.insert(y);
  xs.insert(area.width() - 1);
  ys.insert(area.height() - 1);
  std::vector<QRect> edges = {QRect(w.stage()->mapTo(w.clientArea(), w.stage()->origin()),
                                    w.stage()->contentsRect().size())};
  for (const QWidget* child : w.clientArea()->findChildren<QWidget*>())
    edges.emplace_back(child->mapTo(w.clientArea(), QPoint(0, 0)), child->size());
  for (const QRect& r : edges)
    for (int d : {-1, 0, 1}) {
      for (int x : {r.left() + d, r.right() + d})
        if (x >= 0 && x < area.width()) xs.insert(x);
      for (int y : {r.top() + d, r.bottom() + d})
        if (y >= 0 && y < area.height()) ys.insert(y);
    }
  std::vector<QPoint> points;
  for (int y : ys)
    for (int x : xs) points.emplace_back(x, y);
  return points;
}

// The pixels where the two answers differ, with both answers; empty when they agree everywhere.
QStringList disagreements(const ShownGame& g) {
  QStringList found;
  for (const QPoint p : grid(g.window)) {
    const std::string harness = harnessTaker(g.game, p), window = windowTaker(g.window, g.game.s, p);
    if (harness != window)
      found << QString("(%1,%2): harness \"%3\", window \"%4\"")
                   .arg(p.x())
                   .arg(p.y())
                   .arg(QString::fromStdString(harness), QString::fromStdString(window));
  }
  return found;
}

// Every button and the name box shown at once, which no life brings about: "Start Game" reaches
// into the first row of care buttons.
void showEveryWindowedControl(app::frmPeblet& s) {
  for (form::CommandButton* b : s.buttons) b->visible = true;
  s.txtName.visible = true;
}
}  // namespace

class ClickTaker : public QObject {
  Q_OBJECT
 private slots:
  void harnessAgreesWithTheWindowOverTheWholeClientArea_data() {
    QTest::addColumn<std::function<void(Game&)>>("reach");
    QTest::newRow("opening") << std::function<void(Game&)>([](Game& g) { g.advanceTo(seconds(2)); });
    QTest::newRow("title screen") << std::function<void(Game&)>([](Game& g) { g.advanceTo(seconds(11)); });
    QTest::newRow("missing name") << std::function<void(Game&)>([](Game& g) { g.click("cmdDone"); });
    QTest::newRow("egg") << std::function<void(Game&)>([](Game& g) {
      g.type("Bob");
      g.click("cmdDone");
      g.advanceTo(seconds(40));
    });
    QTest::newRow("walking with droppings") << std::function<void(Game&)>([](Game& g) {
      g.advanceTo(peblet_test::nameAndHatch(g) + seconds(180.5));
    });
    QTest::newRow("card table") << std::function<void(Game&)>([](Game& g) {
      peblet_test::hatchAndLayOutTable(g);
      g->lblWantfood.visible = true;  // a speech text over the cards
    });
    QTest::newRow("tombstone") << std::function<void(Game&)>([](Game& g) {
      g.advanceTo(peblet_test::nameAndHatch(g) + seconds(841));
    });
    QTest::newRow("every button and the name box")
        << std::function<void(Game&)>([](Game& g) { showEveryWindowedControl(g.s); });
  }
  void harnessAgreesWithTheWindowOverTheWholeClientArea() {
    QFETCH(std::function<void(Game&)>, reach);
    ShownGame g;
    reach(g.game);
    g.window.refresh();
    const QStringList differ = disagreements(g);
    QVERIFY2(differ.isEmpty(), qPrintable(QString("%1 pixels, first: %2")
                                              .arg(differ.size())
                                              .arg(differ.mid(0, 8).join("; "))));
  }

  // Where windowed controls overlap, the one earlier in the table lies on top, in the window and
  // in the harness alike.
  void overlapsFollowTheTable_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("nameBoxShown");
    QTest::addColumn<QString>("taker");
    // The bottom two rows of "Start Game" (42) overlap the tops of "Candy" (26) and "Feed" (108).
    QTest::newRow("Candy over Start Game") << QPoint(165, 320) << true << "cmdCandy";
    QTest::newRow("Start Game over Feed") << QPoint(200, 321) << true << "cmdDone";
    // The name box (24) lies over the bottom row of the stage's frame (47).
    QTest::newRow("name box over the stage's frame") << QPoint(300, 232) << true << "txtName";
    QTest::newRow("the stage's frame without the name box") << QPoint(300, 232) << false << "";
    QTest::newRow("the stage's frame beside the name box") << QPoint(240, 232) << true << "";
  }
  void overlapsFollowTheTable() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, nameBoxShown);
    QFETCH(QString, taker);
    ShownGame g;
    g.change([&](app::frmPeblet& s) {
      showEveryWindowedControl(s);
      s.txtName.visible = nameBoxShown;
    });
    QCOMPARE(QString::fromStdString(windowTaker(g.window, g.game.s, pixel)), taker);
    QCOMPARE(QString::fromStdString(harnessTaker(g.game, pixel)), taker);
  }
};
PEBLET_UI_TESTS(ClickTaker);

#include "click_taker_test.moc"
