// The name box: whole characters, nine at most, no control characters and no bidirectional
// marks, whether typed, composed by an input method or pasted.

#include <QClipboard>
#include <QInputMethodEvent>

#include "tests/ui/shown_game.h"
#include "tests/ui/ui_tests.h"

using peblet_ui_test::ShownGame;

namespace {
// Each character as one key press carrying it, as a keyboard sends it.
void type(QLineEdit* box, const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
    QApplication::sendEvent(box, &key);
  }
}

// The whole text committed at once, as an input method does.
void compose(QLineEdit* box, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(box, &commit);
}

void paste(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(box, QKeySequence::Paste);
}

// Steps such as "type:Bob", "compose:...", "paste:...", "left:2" (cursor moves).
void play(QLineEdit* box, const QStringList& steps) {
  for (const QString& step : steps) {
    const QString how = step.section(u':', 0, 0), text = step.section(u':', 1);
    if (how == "type") type(box, text);
    else if (how == "compose") compose(box, text);
    else if (how == "paste") paste(box, text);
    else if (how == "left") for (int i = text.toInt(); i > 0; --i) QTest::keyClick(box, Qt::Key_Left);
    else QFAIL(qPrintable("unknown step " + step));
  }
}

const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
}  // namespace

class NameBox : public QObject {
  Q_OBJECT
 private slots:
  void holdsWholeAllowedCharactersAsTyped_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("held");
    QTest::newRow("emoji as the ninth") << QStringList{"type:abcdefgh" + kGrin} << "abcdefgh" + kGrin;
    QTest::newRow("emoji as the tenth: refused whole") << QStringList{"type:abcdefghi" + kGrin} << "abcdefghi";
    QTest::newRow("two emoji pasted after eight: one fits")
        << QStringList{"type:abcdefgh", "paste:" + kGrin + kGrin} << "abcdefgh" + kGrin;
    QTest::newRow("ten emoji composed: nine") << QStringList{"compose:" + kGrin.repeated(10)} << kGrin.repeated(9);
    QTest::newRow("emoji at the limit of a paste")
        << QStringList{"type:abcdefg", "paste:x" + kGrin + "y"} << "abcdefgx" + kGrin;
    QTest::newRow("long paste: its first nine") << QStringList{"paste:Bartholomew"} << "Bartholom";
    QTest::newRow("Cyrillic") << QStringList{"type:Пётр"} << "Пётр";
    QTest::newRow("Chinese, composed") << QStringList{"compose:李小龍"} << "李小龍";
    QTest::newRow("Arabic") << QStringList{"type:مريم"} << "مريم";
    QTest::newRow("Hebrew, pasted") << QStringList{"paste:שלום"} << "שלום";
    QTest::newRow("Devanagari with its vowel signs") << QStringList{"compose:नमस्ते"} << "नमस्ते";
    QTest::newRow("combining accent kept apart") << QStringList{"compose:Zoe\u0301"} << "Zoe\u0301";
    QTest::newRow("joined emoji with its zero-width joiner")
        << QStringList{"compose:" + QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB")}
        << QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB");
    QTest::newRow("tab and newline pasted: left out") << QStringList{"type:Bo", "paste:b\tby\n"} << "Bobby";
    QTest::newRow("tab typed") << QStringList{"type:Bo\tb"} << "Bob";
    QTest::newRow("C0, DEL and C1 composed") << QStringList{"compose:\u0007A\u007FB\u0085\u009F"} << "AB";
    QTest::newRow("only refused characters pasted") << QStringList{"type:Bob", "paste:\r\n"} << "Bob";
    QTest::newRow("right-to-left override pasted") << QStringList{"paste:\u202EBob"} << "Bob";
    QTest::newRow("every embedding and override mark composed")
        << QStringList{"compose:\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee"} << "abcde";
    QTest::newRow("isolate marks typed") << QStringList{"type:\u2066A\u2067l\u2068\u2069"} << "Al";
    QTest::newRow("right-to-left mark is a name's") << QStringList{"compose:\u200FAl"} << "\u200FAl";
    QTest::newRow("paste in the middle") << QStringList{"type:Bb", "left:1", "paste:o\u202E"} << "Bob";
  }
  void holdsWholeAllowedCharactersAsTyped() {
    QFETCH(QStringList, steps);
    QFETCH(QString, held);
    ShownGame g;
    g.window.nameBox()->setFocus();
    play(g.window.nameBox(), steps);
    QCOMPARE(g.window.nameBox()->text(), held);
    QCOMPARE(QString::fromStdString(g.game.s.txtName.text), held);
  }

  // A refused character leaves the cursor and the undo steps alone; a paste of which some is
  // left out puts the cursor after what was taken.
  void refusalsKeepTheCursorAndUndo() {
    ShownGame g;
    QLineEdit* box = g.window.nameBox();
    box->setFocus();
    play(box, {"type:Bob", "left:1"});
    play(box, {"compose:\u202E", "type:\t"});
    QCOMPARE(box->text(), QString("Bob"));
    QCOMPARE(box->cursorPosition(), 2);
    QTest::keySequence(box, QKeySequence::Undo);
    QCOMPARE(box->text(), QString());

    play(box, {"type:Bb", "left:1", "paste:o\tbo\n"});
    QCOMPARE(box->text(), QString("Bobob"));
    QCOMPARE(box->cursorPosition(), 4);
  }
};

PEBLET_UI_TESTS(NameBox);
#include "name_box_test.moc"
