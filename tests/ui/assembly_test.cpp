// The game as main() puts it together: every event and every wake runs through the driver, and
// the sound module, with Qt Multimedia, stays out of the start-up path.

#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "tests/ui/ui_tests.h"
#include "ui/assembled_game.h"

namespace {

QDir soundsFolder() { return QDir(QFileInfo(PEBLET_EXECUTABLE).absolutePath() + "/sounds"); }

// Whether the sound module was loaded when the widget was first painted.
class FirstPaint final : public QObject {
 public:
  FirstPaint(QWidget& widget, const ui::LateSoundPlayer& sound) : sound_(sound) { widget.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      soundLoaded = sound_.loaded();
    }
    return QObject::eventFilter(watched, event);
  }
  bool painted = false;
  bool soundLoaded = false;

 private:
  const ui::LateSoundPlayer& sound_;
};

}  // namespace

class Assembly : public QObject {
  Q_OBJECT
 private slots:
  // A click long after the last wake first brings the virtual clock to its real moment, so the
  // timers it starts count from there; then the wakes follow the wall clock.
  void eventsAndWakesFollowTheWallClock() {
    form::Millis wall = 0;
    ui::AssembledGame game(PEBLET_SOUND_MODULE, soundsFolder(), [&] { return wall; });
    app::frmPeblet& s = game.scene;
    game.start();
    QVERIFY(QTest::qWaitForWindowExposed(&game.window));
    QCOMPARE(s.clock.now(), 0);  // the wall clock stood still
    QVERIFY(s.tmrAlien.running());

    wall = 16437;  // the opening is over; no wake has run on the way
    game.window.nameBox()->setText("Bob");
    QTest::mouseClick(game.window.button("cmdDone"), Qt::LeftButton);
    QCOMPARE(s.clock.now(), wall);
    QVERIFY(!s.tmrAlien.running() && !s.tmrShip.running());
    QCOMPARE(s.tmrStage1Move.due(), wall + s.tmrStage1Move.interval());
    QVERIFY(game.window.button("cmdDone")->isHidden());

    wall += 1000;
    QTRY_COMPARE(s.clock.now(), wall);
  }

  // The sound module loads once the window's first frame is on the screen, not before.
  void theSoundModuleWaitsForTheFirstFrame() {
    ui::AssembledGame game(PEBLET_SOUND_MODULE, soundsFolder(), {});
    FirstPaint first(*game.window.clientArea(), game.sound);
    QVERIFY(!game.sound.loaded());
    game.start();
    QTRY_VERIFY(first.painted && game.sound.loaded());
    QVERIFY(!first.soundLoaded);
  }

  // Nothing of Qt Multimedia, nor the sound module, is among the libraries the executable needs
  // to start, directly or through another.
  void theExecutableStartsWithoutQtMultimedia() {
    QProcess ldd;
    ldd.start("ldd", {PEBLET_EXECUTABLE});
    QVERIFY(ldd.waitForFinished(20000));
    QCOMPARE(ldd.exitCode(), 0);
    const QString needed = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY2(needed.contains("libQt6Widgets"), qPrintable(needed));
    QVERIFY2(!needed.contains("Multimedia") && !needed.contains("peblet_sound"), qPrintable(needed));
  }
};

PEBLET_UI_TESTS(Assembly);
#include "assembly_test.moc"
