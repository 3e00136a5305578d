// Where the window and its controls stand: twips / 15, from the control tables.

#include <QMenuBar>

#include "tests/ui/shown_game.h"
#include "tests/ui/ui_tests.h"

using peblet_ui_test::ShownGame;

class WindowGeometry : public QObject {
  Q_OBJECT
 private slots:
  void clientAreaAndPlaceOnScreen() {
    ShownGame g;
    QCOMPARE(g.window.windowTitle(), QString("Peblet"));
    QCOMPARE(g.window.clientArea()->size(), QSize(449, 400));
    QCOMPARE(g.window.clientArea()->mapToGlobal(QPoint(0, 0)), QPoint(116, 130));
    // The menu bar lies above the client area, not over it.
    QVERIFY(g.window.menuBar()->geometry().bottom() < g.window.clientArea()->geometry().top());
    QCOMPARE(g.window.clientArea()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  }

  void iconInItsTwoSizes() {
    ShownGame g;
    const QList<QSize> sizes = g.window.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(16, 16)));
  }

  void fixedBorderWithoutMinimiseOrMaximise() {
    ShownGame g;
    QCOMPARE(g.window.minimumSize(), g.window.maximumSize());
    const Qt::WindowFlags flags = g.window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    g.window.resize(600, 600);
    QCOMPARE(g.window.clientArea()->size(), QSize(449, 400));
  }

  void controlsAtTheirPixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");  // in the client area
    // Window: Left, Top, Width, Height in twips / 15.
    QTest::newRow("cmdClean") << "cmdClean" << QRect(8, 320, 89, 33);
    QTest::newRow("cmdCandy") << "cmdCandy" << QRect(112, 320, 65, 33);
    QTest::newRow("cmdFeed") << "cmdFeed" << QRect(192, 320, 81, 33);
    QTest::newRow("cmdMed") << "cmdMed" << QRect(144, 360, 129, 33);
    QTest::newRow("cmdPlay") << "cmdPlay" << QRect(8, 360, 121, 33);
    QTest::newRow("cmdDone") << "cmdDone" << QRect(160, 288, 121, 34);
    QTest::newRow("txtName") << "txtName" << QRect(248, 232, 105, 34);
    QTest::newRow("Picture1") << "Picture1" << QRect(8, 0, 433, 233);
    // Stage: inside the 2-pixel frame, so at (8 + 2, 0 + 2) of the client area.
    QTest::newRow("cmdYes") << "cmdYes" << QRect(10 + 152, 2 + 192, 49, 26);
    QTest::newRow("cmdNo") << "cmdNo" << QRect(10 + 216, 2 + 192, 49, 26);
  }
  void controlsAtTheirPixels() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    ShownGame g;
    // Hidden buttons keep their place; show them all to read it on screen.
    g.change([](app::frmPeblet& s) { for (auto* b : s.buttons) b->visible = true; });
    const std::string control = name.toStdString();
    QWidget* widget = control == "txtName"    ? static_cast<QWidget*>(g.window.nameBox())
                      : control == "Picture1" ? static_cast<QWidget*>(g.window.stage())
                                              : g.window.button(control);
    QVERIFY(widget->isVisible());
    QCOMPARE(QRect(widget->mapTo(g.window.clientArea(), QPoint(0, 0)), widget->size()), rect);
  }

  void stageInnerAreaCutsOffWhatLiesOutside() {
    ShownGame g;
    QCOMPARE(g.window.stage()->frameWidth(), 2);
    QCOMPARE(g.window.stage()->contentsRect(), QRect(2, 2, 429, 229));  // 6435 x 3435 twips
  }
};

PEBLET_UI_TESTS(WindowGeometry);
#include "geometry_test.moc"
