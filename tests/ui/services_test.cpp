// The real services: the wave-sound player, the calendar, the real-time driver and the start
// without a display.

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/game.h"
#include "tests/ui/ui_tests.h"
#include "ui/look.h"
#include "ui/pixels.h"
#include "ui/real_time_driver.h"
#include "ui/short_date.h"
#include "ui/system_services.h"
#include "ui/wave_sound_player.h"

namespace {
// A short silent wave file, 8-bit mono at 8 kHz.
void writeWave(const QString& path) {
  const QByteArray samples(800, char(0x80));
  QByteArray wave("RIFF");
  auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) wave.append(char((v >> (8 * i)) & 0xFF)); };
  auto put16 = [&](quint16 v) { wave.append(char(v & 0xFF)).append(char(v >> 8)); };
  put32(36 + quint32(samples.size()));
  wave.append("WAVEfmt ");
  put32(16), put16(1), put16(1), put32(8000), put32(8000), put16(1), put16(8);
  wave.append("data");
  put32(quint32(samples.size()));
  wave.append(samples);
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(wave);
}
}  // namespace

class Services : public QObject {
  Q_OBJECT
 private slots:
  void soundNamesFindTheirFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("with .wav added") << "c:\\eat" << "eat.wav";
    QTest::newRow("by the name alone") << "c:\\lick" << "lick";
    QTest::newRow("no file: the default sound") << "c:\\nothing" << "default.wav";
    QTest::newRow("empty name") << "" << "default.wav";
  }
  void soundNamesFindTheirFiles() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QTemporaryDir folder;
    for (const char* f : {"eat.wav", "lick", "default.wav"}) writeWave(folder.filePath(f));
    ui::WaveSoundPlayer player{QDir(folder.path())};
    QCOMPARE(player.fileFor(name.toStdString()), file);
  }

  // Offscreen there is no audio device: sounds play on silently, one cutting the other short.
  void playingNeverWaitsNorFails() {
    QTemporaryDir folder;
    for (const char* f : {"eat.wav", "default.wav"}) writeWave(folder.filePath(f));
    ui::WaveSoundPlayer player{QDir(folder.path())};
    QElapsedTimer took;
    took.start();
    for (int i = 0; i < 20; ++i) player.play(i % 2 ? "c:\\eat" : "c:\\sick", form::kPlayAsync);
    QCoreApplication::processEvents();
    QVERIFY(took.elapsed() < 2000);

    ui::WaveSoundPlayer empty{QDir(QTemporaryDir().path())};
    QCOMPARE(empty.fileFor("c:\\eat"), QString());
    empty.play("c:\\eat", form::kPlayAsync);
  }

  void calendarGivesTheLocalesTimeWithSecondsAndShortDate() {
    ui::LocaleCalendar calendar;
    const QString time = QString::fromStdString(calendar.timeOfDay());
    QVERIFY2(QRegularExpression("\\d{1,2}[:.]\\d{2}[:.]\\d{2}").match(time).hasMatch(), qPrintable(time));
    const QLocale system = QLocale::system();
    const QDate today = QDate::currentDate();
    QCOMPARE(QString::fromStdString(calendar.shortDate()), system.toString(today, QLocale::ShortFormat));
    // Fitted to the tombstone's labels, the C locale's date, which names the month and would
    // break at its blanks, is written in numbers.
    peblet_test::Game g;
    calendar.fitDatesTo(g->lblDate);
    const QString fitted = QString::fromStdString(calendar.shortDate());
    const QString format = ui::dateFormatThatFits(system, today.year(), QFontMetrics(ui::gameFont(g->lblDate.fontSize)),
                                                  ui::pixelRect(g->lblDate).width());
    QCOMPARE(fitted, system.toString(today, format));
    if (system.language() == QLocale::C) QVERIFY(!fitted.contains(u' '));
  }

  // The driver follows the wall clock and sleeps until the next due tick: one wake for each due
  // time at most, never a polling loop.
  void driverWakesOnlyWhenATickIsDue() {
    peblet_test::Game g;  // tmrTime (every 50 ms), tmrAlien (100 ms) and the slow ones run
    int alienTicks = 0, wakes = 0;
    g->tmrAlien.onTick = [&] { ++alienTicks; };
    ui::RealTimeDriver driver(g.s, [&] { ++wakes; });
    QElapsedTimer wall;
    wall.start();
    driver.start();
    QTest::qWait(520);
    const form::Millis now = g->clock.now();
    QVERIFY2(now >= 500 && now <= wall.elapsed(), qPrintable(QString::number(now)));
    QVERIFY(alienTicks >= 1 && alienTicks <= now / 100);
    QVERIFY2(wakes >= 1 && wakes <= now / 25, qPrintable(QString::number(wakes)));  // 10 due times
    // A handler that starts a timer is followed by a new arming.
    g->tmrStage2.onTick = [&] { g->endProgram(); };
    g->tmrStage2.start();
    driver.arm();
    QTRY_VERIFY_WITH_TIMEOUT(g->ended(), 3000);
  }

  // One line and a failing status, never the toolkit's abort: "no display" only where that is
  // the cause, the toolkit's own reason otherwise.
  void failedStartSaysWhyInOneLine_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("noDisplay");
    QTest::newRow("no display") << "" << "" << "no display could be opened" << true;
    QTest::newRow("no X server at the display") << ":987" << "" << "no display could be opened" << true;
    QTest::newRow("unknown platform") << ":987" << "nonsense" << "platform plugin \"nonsense\"" << false;
  }
  void failedStartSaysWhyInOneLine() {
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QString, said);
    QFETCH(bool, noDisplay);
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    game.setProcessEnvironment(environment);
    game.start(PEBLET_EXECUTABLE, {});
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);  // no abort, no core dump
    QCOMPARE(game.exitCode(), 1);
    const QString line = QString::fromLocal8Bit(game.readAllStandardError());
    QCOMPARE(line.count('\n'), 1);
    QVERIFY2(line.startsWith("peblet: cannot open the window: ") && line.contains(said), qPrintable(line));
    QCOMPARE(line.contains("no display"), noDisplay);
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
  }
};

PEBLET_UI_TESTS(Services);
#include "services_test.moc"
