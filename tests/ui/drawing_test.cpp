// What the window draws, read back from the grabbed window, and what it redraws after a change.

#include <QPaintEvent>

#include "tests/ui/shown_game.h"
#include "tests/ui/ui_tests.h"
#include "ui/label_text.h"
#include "ui/look.h"
#include "ui/picture_source.h"

using peblet_ui_test::ShownGame;

namespace {
QImage grabbed(ShownGame& g) { return g.window.clientArea()->grab().toImage(); }

// A control's drawn rectangle in the client area, which holds the stage.
QRect clientRect(ShownGame& g, const form::Placed& c) {
  const QPoint stage = c.container == form::Container::Stage ? g.window.stage()->pos() : QPoint();
  return QRect(g.inside(c) + stage, ui::pixelRect(c).size());
}

// The rows of a rectangle that carry dark ink, as runs: [first, last] of each band.
QList<QPair<int, int>> inkBands(const QImage& image, const QRect& rect) {
  QList<QPair<int, int>> bands;
  bool inBand = false;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    bool ink = false;
    for (int x = rect.left(); x <= rect.right() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 100;
    if (ink && !inBand) bands.append({y, y});
    if (ink) bands.last().second = y;
    inBand = ink;
  }
  return bands;
}

int inkWidth(const QImage& image, const QRect& rect) {
  int left = rect.right() + 1, right = rect.left() - 1;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) left = std::min(left, x), right = std::max(right, x);
  return right - left + 1;
}

// Records the region of every paint of a widget.
class PaintSpy : public QObject {
 public:
  explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
  QRegion painted;
};
}  // namespace

class Drawing : public QObject {
  Q_OBJECT
 private slots:
  void stageWhiteWhereNothingLiesAndTheGrassInItsPlace() {
    ShownGame g;
    const QImage shot = grabbed(g);
    const QPoint stageInner = g.window.stage()->geometry().topLeft() + QPoint(2, 2);
    QCOMPARE(shot.pixelColor(stageInner + QPoint(150, 40)), QColor(Qt::white));
    // The grass: own size, from (-120, 3120) twips, cut off by the stage's bottom at 3435.
    const QImage grass = ui::pictureOf(g.game.s.imgGrass);
    for (const QPoint p : {QPoint(0, 208), QPoint(200, 215), QPoint(428, 228)})
      QCOMPARE(shot.pixelColor(stageInner + p), grass.pixelColor(p + QPoint(8, -208)));
    // The window around the stage is the form's grey.
    QCOMPARE(shot.pixelColor(2, 300), QColor(0xC0, 0xC0, 0xC0));
  }

  // A picture reaching over the stage's edges is cut off by the frame: the frame's pixels stay.
  void stageFrameCutsOffWhatLiesOutside() {
    ShownGame g;
    const QImage before = grabbed(g);
    g.change([](app::frmPeblet& s) { s.imgAlien.left = -300; s.imgAlien.top = -300; });  // 20 px out
    const QImage after = grabbed(g);
    const QImage alien = ui::pictureOf(g.game.s.imgAlien);
    const QPoint inner = g.window.stage()->pos() + QPoint(2, 2);
    int framePixelsCovered = 0, innerPixelsDrawn = 0;
    for (int y = 0; y < alien.height(); ++y) {
      for (int x = 0; x < alien.width(); ++x) {
        const QPoint at = inner + QPoint(x - 20, y - 20);  // where the alien's pixel would land
        if (at.x() < inner.x() - 2 || at.y() < inner.y() - 2 || alien.pixelColor(x, y) == Qt::white) continue;
        if (at.x() < inner.x() || at.y() < inner.y()) {
          QCOMPARE(after.pixelColor(at), before.pixelColor(at));
          ++framePixelsCovered;
        } else {
          QCOMPARE(after.pixelColor(at), alien.pixelColor(x, y));
          ++innerPixelsDrawn;
        }
      }
    }
    QVERIFY(framePixelsCovered > 0);
    QVERIFY(innerPixelsDrawn > 0);
  }

  void backgroundFollowsTheStagesBackColor() {
    ShownGame g;
    g.change([](app::frmPeblet& s) { s.Picture1.backColor = form::kBlack; });
    QCOMPARE(grabbed(g).pixelColor(g.window.stage()->geometry().topLeft() + QPoint(152, 42)), QColor(Qt::black));
  }

  // The setup installs a look-alike where the typeface itself is missing.
  void typefaceOrItsLookAlike() {
    const QString family = QFontInfo(ui::gameFont(14.25)).family();
    QVERIFY2(family == "Comic Sans MS" || family == "Comic Neue", qPrintable(family));
    QCOMPARE(QFontInfo(ui::gameFont(14.25)).pixelSize(), 19);
  }

  // Markup characters in a name show exactly as typed.
  void captionsAreDrawnAsPlainText() {
    ShownGame g;
    const QString name = "<b>x&amp;";
    g.change([&](app::frmPeblet& s) {
      s.lblName2.caption = name.toStdString();
      s.lblName2.visible = true;
      s.txtName.visible = false;
    });
    const QFontMetrics metrics(ui::gameFont(14.25));
    const int width = inkWidth(grabbed(g), clientRect(g, g.game.s.lblName2));
    QVERIFY2(std::abs(width - metrics.horizontalAdvance(name)) <= 4, qPrintable(QString::number(width)));
  }

  void captionsBreakAtBlanksAndAreCutBelow() {
    ShownGame g;
    g.change([](app::frmPeblet& s) {
      s.lblHappy.visible = s.lblHungry.visible = s.lblBornDied.visible = true;
    });
    const QImage shot = grabbed(g);
    QCOMPARE(inkBands(shot, clientRect(g, g.game.s.lblHappy)).size(), 5);   // "H a p p y "
    QCOMPARE(inkBands(shot, clientRect(g, g.game.s.lblHungry)).size(), 6);  // "H u n g r y"
    const QFontMetrics small(ui::gameFont(12));
    QCOMPARE(ui::breakAtBlanks("Born     Died", small, 57), QStringList({"Born", "Died"}));
    QCOMPARE(ui::breakAtBlanks("  a b", small, 400), QStringList({"  a b"}));
    QCOMPARE(ui::breakAtBlanks("Unbreakable-word x", small, 20), QStringList({"Unbreakable-word", "x"}));
    QCOMPARE(ui::breakAtBlanks("", small, 20), QStringList());
    // A caption taller than its label is cut off at the label's bottom edge.
    g.change([](app::frmPeblet& s) { s.lblBornDied.caption = "Born Died Born Died Born Died"; });
    const QRect tomb = clientRect(g, g.game.s.lblBornDied);
    const QImage cut = grabbed(g);
    QCOMPARE(inkBands(cut, tomb).size(), 3);  // 49 pixels: two lines and the top of a third
    QVERIFY(inkBands(cut, QRect(tomb.left(), tomb.bottom() + 1, tomb.width(), 6)).isEmpty());
  }

  void opaqueLabelsFillWithTheirBackColor() {
    ShownGame g;
    g.change([](app::frmPeblet& s) { s.lblCard2No.visible = true; });
    const QRect value = clientRect(g, g.game.s.lblCard2No);
    QCOMPARE(grabbed(g).pixelColor(value.topLeft() + QPoint(2, 2)), QColor(Qt::red));
  }

  // Only the rectangles that changed are painted, and nothing when nothing visible changed.
  void redrawsOnlyWhatChanged() {
    ShownGame g;
    PaintSpy stage(g.window.stage()), client(g.window.clientArea());
    QCoreApplication::processEvents();
    stage.painted = client.painted = QRegion();

    g.change([](app::frmPeblet& s) {
      s.lblTimeNo.caption = "12:00:01";  // the clock row lies below the client area
      s.lblTimeNo.visible = true;
      s.lblGrow.caption = "7";           // a counter
      s.imgShip.left += 5;               // less than a pixel
      s.lblWantfood.caption = "x";       // hidden
    });
    QCoreApplication::processEvents();
    QVERIFY(stage.painted.isEmpty());
    QVERIFY(client.painted.isEmpty());

    const QRect shipBefore = ui::pixelRect(g.game.s.imgShip);
    g.change([](app::frmPeblet& s) { s.imgShip.left += 100; });
    const QRect shipAfter = ui::pixelRect(g.game.s.imgShip);
    QCoreApplication::processEvents();
    QCOMPARE(stage.painted, (QRegion(shipBefore) + shipAfter).translated(2, 2));
  }
};

PEBLET_UI_TESTS(Drawing);
#include "drawing_test.moc"
