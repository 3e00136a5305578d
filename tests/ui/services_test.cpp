// The real services: the wave-sound player and when it loads, the calendar, the real-time
// driver and the start without a display.

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/game.h"
#include "tests/ui/ui_tests.h"
#include "ui/after_first_frame.h"
#include "ui/late_sound_player.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/pixels.h"
#include "ui/real_time_driver.h"
#include "ui/system_services.h"
#include "ui/wave_sound_player.h"

namespace {
// A short silent wave file, 8-bit mono at 8 kHz.
QByteArray silentWave() {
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
  return wave;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

void writeWave(const QString& path) { writeFile(path, silentWave()); }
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

  // Only the game's own sounds are read, so strays cost nothing; a file too large, one the
  // decoder cannot read, or a directory, counts as missing with one warning line.
  void onlyTheGamesOwnSoundsAreLoaded() {
    QTemporaryDir folder;
    for (const char* f : {"eat.wav", "lick", "back.wav", "default.wav", "stray.wav", "eat.mp3", "EAT.WAV"})
      writeWave(folder.filePath(f));
    writeWave(folder.filePath("sick.wav"));
    QVERIFY(QFile::resize(folder.filePath("sick.wav"), 16 * 1024 * 1024 + 1));  // sparse, never read
    writeFile(folder.filePath("devilmed.wav"), "no sound at all");
    writeFile(folder.filePath("foodsound.wav"), silentWave().left(100));  // cut short
    QVERIFY(QDir(folder.path()).mkdir("sleepsound2.wav"));

    QTest::failOnWarning(QRegularExpression("sound file"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sick\\.wav is larger than 16 MiB"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("devilmed\\.wav is no wave file"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("foodsound\\.wav is no wave file"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sleepsound2\\.wav is a directory"));
    ui::WaveSoundPlayer player{QDir(folder.path())};
    QCOMPARE(player.loadedFiles(), QStringList());  // nothing before it is asked
    int steps = 0;
    while (player.loadNext()) ++steps;
    QCOMPARE(steps, 8);  // the seven names and the default, each looked for once
    QStringList loaded = player.loadedFiles();
    loaded.sort();
    QCOMPARE(loaded, (QStringList{"back.wav", "default.wav", "eat.wav", "lick"}));
    const std::pair<const char*, const char*> plays[] = {
        {"c:\\eat", "eat.wav"},           {"c:\\lick", "lick"},
        {"c:\\sick", "default.wav"},      {"c:\\devilmed", "default.wav"},
        {"c:\\foodsound", "default.wav"}, {"c:\\sleepsound2", "default.wav"},
        {"c:\\back", "back.wav"},         {"c:\\stray", "default.wav"}};
    for (const auto& [name, file] : plays) QCOMPARE(player.fileFor(name), QString(file));

    // A default sound that cannot play leaves silence.
    QTemporaryDir bare;
    writeFile(bare.filePath("default.wav"), silentWave().left(40));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("default\\.wav is no wave file"));
    ui::WaveSoundPlayer silent{QDir(bare.path())};
    QCOMPARE(silent.fileFor("c:\\eat"), QString());
    silent.play("c:\\eat", form::kPlayAsync);
  }

  // Of the two files a name may find, the first that plays is taken, whatever lies beside it;
  // where neither plays, one warning names them both and the default sound plays.
  void aPlayableSoundBesideABadOneIsFound_data() {
    QTest::addColumn<QString>("byName");  // what lies at "sleepsound2": wave, junk, cut, huge, folder or nothing
    QTest::addColumn<QString>("withWav");  // and at "sleepsound2.wav"
    QTest::addColumn<QString>("plays");
    QTest::addColumn<QString>("warning");  // the one warning line, empty for none
    QTest::newRow("junk, then a wave") << "junk" << "wave" << "sleepsound2.wav" << "";
    QTest::newRow("a directory, then a wave") << "folder" << "wave" << "sleepsound2.wav" << "";
    QTest::newRow("too large, then a wave") << "huge" << "wave" << "sleepsound2.wav" << "";
    QTest::newRow("cut short, then a wave") << "cut" << "wave" << "sleepsound2.wav" << "";
    QTest::newRow("a wave, then junk never read") << "wave" << "junk" << "sleepsound2" << "";
    QTest::newRow("junk, then a directory")
        << "junk" << "folder" << "default.wav"
        << "sleepsound2 is no wave file that can be played, and \\S*sleepsound2\\.wav is a directory; it counts";
    QTest::newRow("a directory alone") << "" << "folder" << "default.wav" << "sleepsound2\\.wav is a directory";
    QTest::newRow("too large alone") << "" << "huge" << "default.wav" << "sleepsound2\\.wav is larger than 16 MiB";
  }
  void aPlayableSoundBesideABadOneIsFound() {
    QFETCH(QString, byName);
    QFETCH(QString, withWav);
    QFETCH(QString, plays);
    QFETCH(QString, warning);
    QTemporaryDir folder;
    writeWave(folder.filePath("default.wav"));
    for (const auto& [file, what] : {std::pair{QString("sleepsound2"), byName}, {QString("sleepsound2.wav"), withWav}}) {
      const QString path = folder.filePath(file);
      if (what == "wave") writeWave(path);
      else if (what == "junk") writeFile(path, "no sound at all");
      else if (what == "cut") writeFile(path, silentWave().left(100));
      else if (what == "huge") {
        writeWave(path);
        QVERIFY(QFile::resize(path, 16 * 1024 * 1024 + 1));  // sparse, never read
      }
      else if (what == "folder") QVERIFY(QDir(folder.path()).mkdir(file));
    }
    QTest::failOnWarning(QRegularExpression("sound file"));
    if (!warning.isEmpty()) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^peblet: the sound file \\S*" + warning));
    ui::WaveSoundPlayer player{QDir(folder.path())};
    QCOMPARE(player.fileFor("c:\\sleepsound2"), plays);
    QCOMPARE(player.fileFor("c:\\sleepsound2"), plays);  // looked for once: no second warning
  }

  // The sounds wait for the window's first frame, then load while the game idles; one played
  // before that loads at once, alone, and plays when read.
  void soundsLoadAfterTheFirstFrameOrWhenPlayed() {
    QTemporaryDir folder;
    for (const char* f : {"eat.wav", "lick.wav", "sick.wav", "devilmed.wav", "foodsound.wav",
                          "sleepsound2.wav", "back.wav", "default.wav"})
      writeWave(folder.filePath(f));
    ui::WaveSoundPlayer player{QDir(folder.path())};
    player.play("c:\\back", form::kPlayAsync);
    QCOMPARE(player.loadedFiles(), QStringList{"back.wav"});

    peblet_test::Game g;
    ui::RealTimeDriver driver(g.s, [] {});
    ui::MainWindow window(g.s, driver);
    ui::afterFirstFrame(*window.clientArea(), [&player] { player.loadWhileIdle(); });
    QTest::qWait(50);
    QCOMPARE(player.loadedFiles().size(), 1);  // no frame yet
    window.show();
    QTRY_COMPARE(player.loadedFiles().size(), 8);
  }

  // The sound module is loaded when the first frame asks for the sounds, or by the first sound
  // played before that; without it the game plays on, silent, after one warning line.
  void soundModuleLoadsOnlyWhenAskedAndItsLackIsSilence() {
    QTemporaryDir folder;
    writeWave(folder.filePath("default.wav"));
    ui::LateSoundPlayer idle(PEBLET_SOUND_MODULE, QDir(folder.path()));
    QVERIFY(!idle.loaded());
    idle.loadWhileIdle();
    QVERIFY(idle.loaded());
    ui::LateSoundPlayer played(PEBLET_SOUND_MODULE, QDir(folder.path()));
    played.play("c:\\back", form::kPlayAsync);
    QVERIFY(played.loaded());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^peblet: no sound: "));
    ui::LateSoundPlayer lacking(folder.filePath("no_such_module"), QDir(folder.path()));
    lacking.loadWhileIdle();
    lacking.play("c:\\back", form::kPlayAsync);  // tried once, silent
    QVERIFY(!lacking.loaded());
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
    const QFontMetrics metrics(ui::gameFont(g->lblDate.fontSize));
    QVERIFY(metrics.horizontalAdvance(fitted) <= ui::pixelRect(g->lblDate).width());
    if (system.language() == QLocale::C) QCOMPARE(fitted, QLocale::c().toString(today, "d/M/yy"));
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
    driver.run([&] { g->tmrStage2.start(); });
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
    // The toolkit opens without a screen and gives up only when the window is made.
    QTest::newRow("no framebuffer") << "" << "linuxfb:fb=/nonexistent/fb0" << "no screens available" << false;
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
