// The name box: whole characters, nine at most, no control characters, line or paragraph
// separators and no bidirectional marks, whether typed, composed by an input method, pasted or
// dropped, however long; each insertion one undo step.

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

#include "tests/ui/shown_game.h"
#include "tests/ui/ui_tests.h"

using peblet_ui_test::ShownGame;

namespace {
// Each character as one key press carrying it, as a keyboard sends it.
void type(QLineEdit* box, const QString& text) {
  // toUcs4 splits the text by code point, so a character outside the basic plane, such as kGrin,
  // arrives as one key event carrying both of its UTF-16 units, never as two halves.
  for (const char32_t c : text.toUcs4()) {
    // Key_unknown with the character as the event's text makes the box insert that text, and with
    // no modifier no shortcut can fire.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
    QApplication::sendEvent(box, &key);
  }
}

// The whole text committed at once, as an input method does.
void compose(QLineEdit* box, const QString& text) {
  // A commit with no preedit string inserts its text at the cursor in one event and replaces any
  // selection, as row "an emoji and a separator composed over…" relies on.
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(box, &commit);
}

void paste(QLineEdit* box, const QString& text) {
  // The clipboard is shared by the whole application, so each paste step overwrites whatever an
  // earlier step or row left there.
  QGuiApplication::clipboard()->setText(text);
  // The standard Paste sequence goes through the box's own key handling, not a direct call to
  // paste(), so the shortcut path is what gets tested.
  QTest::keySequence(box, QKeySequence::Paste);
}

void pasteWithShiftInsert(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  // Shift+Insert is a second paste binding; it gets its own flood and undo rows apart from the
  // standard sequence.
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}

// "Paste" chosen in the box's context menu.
void pasteFromMenu(QLineEdit* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  // The menu is opened by a keyboard-reason event at a point inside the box, with the global
  // position mapped from it.
  QContextMenuEvent opening(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(box, &opening);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  // On failure QVERIFY returns from this helper only; the test is already marked failed, and play
  // goes on with its next step.
  QVERIFY(menu != nullptr);
  const QList<QAction*> actions = menu->actions();
  // The action is matched by the prefix "&Paste" because its label keeps the mnemonic ampersand
  // and may carry a shortcut after it.
  const auto pasteItem = std::find_if(actions.begin(), actions.end(),
                                      [](QAction* a) { return a->text().startsWith("&Paste"); });
  QVERIFY(pasteItem != actions.end());
  (*pasteItem)->trigger();
  // Closing the menu after triggering keeps the popup from staying active into the next step or
  // row.
  menu->close();
}

// Text dragged from elsewhere and dropped behind the name.
void drop(QLineEdit* box, const QString& text) {
  QMimeData dragged;
  dragged.setText(text);
  // Three pixels from the right edge at mid height lies behind the existing text, so a drop of
  // "ice" onto "Al" gives "Alice".
  const QPoint at(box->width() - 3, box->height() / 2);
  // The enter event comes before the drop, in the order a real drag delivers them.
  QDragEnterEvent entered(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &entered);
  QDropEvent dropped(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &dropped);
}

// An input method's commit that replaces the `units` before the cursor, as a word completion.
void composeOver(QLineEdit* box, const QString& unitsAndText) {
  // "2:X\tYZ" gives 2 here and "X\tYZ" below; section with no end index keeps every later colon in
  // the text.
  const int units = unitsAndText.section(u':', 0, 0).toInt();
  QInputMethodEvent commit;
  // Start -units and length units replace that many UTF-16 units before the cursor: on "abcdefghi"
  // with 2, "hi" is replaced, so the cleaned "XYZ" has room for two and "abcdefgXY" results.
  commit.setCommitString(unitsAndText.section(u':', 1), -units, units);
  QApplication::sendEvent(box, &commit);
}

// Steps such as "type:Bob", "compose:...", "paste:...", "left:2" (cursor moves), "select-left:2",
// "select-all", "undo".
void play(QLineEdit* box, const QStringList& steps) {
  for (const QString& step : steps) {
    // Everything after the first colon is the step's text, so the text may hold colons;
    // "select-all" and "undo" have none and get empty text.
    const QString how = step.section(u':', 0, 0), text = step.section(u':', 1);
    // An unknown step fails through QFAIL, which returns from play and skips the row's remaining
    // steps.
    if (how == "type") type(box, text);
    else if (how == "compose") compose(box, text);
    else if (how == "compose-over") composeOver(box, text);
    else if (how == "paste") paste(box, text);
    else if (how == "shift-insert") pasteWithShiftInsert(box, text);
    else if (how == "menu-paste") pasteFromMenu(box, text);
    else if (how == "drop") drop(box, text);
    else if (how == "left") for (int i = text.toInt(); i > 0; --i) QTest::keyClick(box, Qt::Key_Left);
    else if (how == "select-left") for (int i = text.toInt(); i > 0; --i) QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    else if (how == "select-all") QTest::keySequence(box, QKeySequence::SelectAll);
    else if (how == "undo") QTest::keySequence(box, QKeySequence::Undo);
    else QFAIL(qPrintable("unknown step " + step));
  }
}

const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
const QString kBeam = QString::fromUtf8("\xF0\x9F\x98\x81");  // its first unit is kGrin's
// As many units as the toolkit's box lets in at once: whatever follows them it cut off.
const QString kFlood = QString("\n").repeated(32767);
}  // namespace

class NameBox : public QObject {
  Q_OBJECT
 private slots:
  void holdsWholeAllowedCharactersAsTyped_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("held");
    // "abcdefgh" plus kGrin is nine characters but ten UTF-16 units, so the limit counts
    // characters; in the next row the tenth character is dropped whole rather than split.
    QTest::newRow("emoji as the ninth") << QStringList{"type:abcdefgh" + kGrin} << "abcdefgh" + kGrin;
    QTest::newRow("emoji as the tenth: refused whole") << QStringList{"type:abcdefghi" + kGrin} << "abcdefghi";
    QTest::newRow("two emoji pasted after eight: one fits")
        << QStringList{"type:abcdefgh", "paste:" + kGrin + kGrin} << "abcdefgh" + kGrin;
    // Ten emoji are twenty units; the nine kept are eighteen.
    QTest::newRow("ten emoji composed: nine") << QStringList{"compose:" + kGrin.repeated(10)} << kGrin.repeated(9);
    // "abcdefg", "x" and kGrin make nine characters, so the "y" after them is cut.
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
    // Control characters are removed, not treated as an end: "Bo" plus "b\tby\n" becomes "Bobby".
    QTest::newRow("tab and newline pasted: left out") << QStringList{"type:Bo", "paste:b\tby\n"} << "Bobby";
    QTest::newRow("tab typed") << QStringList{"type:Bo\tb"} << "Bob";
    QTest::newRow("C0, DEL and C1 composed") << QStringList{"compose:\u0007A\u007FB\u0085\u009F"} << "AB";
    QTest::newRow("only refused characters pasted") << QStringList{"type:Bob", "paste:\r\n"} << "Bob";
    QTest::newRow("right-to-left override pasted") << QStringList{"paste:\u202EBob"} << "Bob";
    QTest::newRow("every embedding and override mark composed")
        << QStringList{"compose:\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee"} << "abcde";
    QTest::newRow("isolate marks typed") << QStringList{"type:\u2066A\u2067l\u2068\u2069"} << "Al";
    // Unlike the embedding, override and isolate marks above, U+200F stays in the name.
    QTest::newRow("right-to-left mark is a name's") << QStringList{"compose:\u200FAl"} << "\u200FAl";
    // The paste lands between "B" and "b"; only the override is dropped.
    QTest::newRow("paste in the middle") << QStringList{"type:Bb", "left:1", "paste:o\u202E"} << "Bob";
    QTest::newRow("line separator typed") << QStringList{"type:Bo\u2028b"} << "Bob";
    QTest::newRow("paragraph separator pasted") << QStringList{"paste:Bo\u2029b"} << "Bob";
    QTest::newRow("both separators composed") << QStringList{"compose:\u2028Al\u2029"} << "Al";
    // Pastes of any length are cleaned whole, then their first nine characters taken.
    QTest::newRow("32,767 newlines, then Bob, pasted") << QStringList{"paste:" + kFlood + "Bob"} << "Bob";
    QTest::newRow("a flood pasted with Shift+Insert") << QStringList{"shift-insert:" + kFlood + "Bob"} << "Bob";
    QTest::newRow("a flood pasted from the menu") << QStringList{"menu-paste:" + kFlood + "Bob"} << "Bob";
    QTest::newRow("a flood of separators dropped")
        << QStringList{"type:Al", "drop:" + QString("\u2028").repeated(40000) + "ice"} << "Alice";
    // The newlines go first, then the first nine characters of "Bartholomew" are taken.
    QTest::newRow("a flood composed") << QStringList{"compose:" + kFlood + "Bartholomew"} << "Bartholom";
    QTest::newRow("a full name replaced by a long paste")
        << QStringList{"type:abcdefghi", "select-all", "paste:Bartholomew"} << "Bartholom";
    QTest::newRow("a paste has the room of the selection it replaces")
        << QStringList{"type:abcdefghi", "select-left:2", "menu-paste:X\tYZ"} << "abcdefgXY";
    QTest::newRow("a commit has the room of the units it replaces")
        << QStringList{"type:abcdefghi", "compose-over:2:X\tYZ"} << "abcdefgXY";
    QTest::newRow("a commit of refused characters replaces nothing")
        << QStringList{"type:Bob", "compose-over:1:\t\u2028"} << "Bob";
    QTest::newRow("an emoji and a tab pasted over an emoji of the same first unit")
        << QStringList{"type:" + kGrin, "select-all", "paste:" + kBeam + "\t"} << kBeam;
    QTest::newRow("an emoji and a separator composed over an emoji of the same first unit")
        << QStringList{"type:Al" + kGrin, "select-left:1", "compose:" + kBeam + "\u2029"} << "Al" + kBeam;
    QTest::newRow("only refused characters pasted over a selection: it stays selected")
        << QStringList{"type:Bob", "select-all", "paste:\u2029", "type:Al"} << "Al";
    QTest::newRow("an empty paste deletes the selection") << QStringList{"type:Bob", "select-left:1", "paste:"} << "Bo";
    // A cleaned insertion is one undo step, and the steps before it stay.
    QTest::newRow("a cleaned paste undone") << QStringList{"type:Bo", "paste:b\n", "undo"} << "Bo";
    QTest::newRow("a cleaned paste and the typing before it undone")
        << QStringList{"type:Bo", "paste:b\n", "undo", "undo"} << "";
    QTest::newRow("typing after a cleaned paste undone alone")
        << QStringList{"type:Bo", "shift-insert:\tb", "type:by", "undo"} << "Bob";
    QTest::newRow("a long paste over a selection undone")
        << QStringList{"type:Bob", "select-all", "paste:" + kFlood + "Al", "undo"} << "Bob";
    QTest::newRow("a cleaned paste from the menu undone") << QStringList{"type:Bo", "menu-paste:\u2028b", "undo"} << "Bo";
    QTest::newRow("a cleaned drop undone") << QStringList{"type:Al", "drop:i\tce", "undo"} << "Al";
    QTest::newRow("a cleaned commit undone") << QStringList{"paste:Bo", "compose:b\u2029", "undo"} << "Bo";
  }
  void holdsWholeAllowedCharactersAsTyped() {
    QFETCH(QStringList, steps);
    QFETCH(QString, held);
    // Each row builds a fresh shown game, so the text and undo history of one row never reach the
    // next.
    ShownGame g;
    g.window.nameBox()->setFocus();
    play(g.window.nameBox(), steps);
    QCOMPARE(g.window.nameBox()->text(), held);
    // The game's txtName must hold the same cleaned text, so the check covers what the box passes
    // to the scene, not only what it shows.
    QCOMPARE(QString::fromStdString(g.game.s.txtName.text), held);
  }

  // A refused character leaves the cursor and the undo steps alone; a paste of which some is
  // left out puts the cursor after what was taken.
  void refusalsKeepTheCursorAndUndo() {
    ShownGame g;
    QLineEdit* box = g.window.nameBox();
    box->setFocus();
    play(box, {"type:Bob", "left:1"});
    // Both the composed override and the typed tab are refused, so the cursor stays at 2, between
    // "Bo" and "b".
    play(box, {"compose:\u202E", "type:\t"});
    QCOMPARE(box->text(), QString("Bob"));
    QCOMPARE(box->cursorPosition(), 2);
    QTest::keySequence(box, QKeySequence::Undo);
    // One undo empties the box: the typing of "Bob" was a single step, and the refusals added
    // none.
    QCOMPARE(box->text(), QString());

    // "o\tbo\n" cleans to "obo", inserted after "B": "B" + "obo" + "b" is "Bobob", and the cursor
    // sits after the insertion at 1 + 3 = 4.
    play(box, {"type:Bb", "left:1", "paste:o\tbo\n"});
    QCOMPARE(box->text(), QString("Bobob"));
    QCOMPARE(box->cursorPosition(), 4);
  }
};

PEBLET_UI_TESTS(NameBox);
#include "name_box_test.moc"
