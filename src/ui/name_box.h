#pragma once
// What the name box takes: whole characters, nine at most, and none that would hide, break or
// turn the name where the labels show it, whether typed, composed, pasted or dropped.

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace ui {

// Control characters and the line and paragraph separators (a tab or a separator pushes
// " hatches!" onto a hidden second line, the others draw as empty boxes) and the bidirectional
// embedding, override and isolate marks (an override turns "NAME hatches!" backwards). Every
// other character, of any script, is a name's.
bool refusedInName(char32_t c);

// Accepts a text only when all of it may stand in the box, and never rewrites one: the box
// forgets every undo step when its validator rewrites the text.
class NameValidator final : public QValidator {
 public:
  NameValidator(int maxCharacters, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  int maxCharacters_;
};

// The name box. What is pasted (Ctrl+V, Shift+Insert, the context menu, the middle button),
// dropped or composed is cleaned before the box inserts it, as if typed one character at a time:
// refused characters (and halves of a pair) are left out and those beyond the nine the name may
// hold dropped. The whole text is read, however long, so the toolkit's own length limit cuts
// nothing first, and the box inserts what is left as one undo step. An insertion of which
// nothing is left is refused whole: the box, its cursor and its undo steps stay as they were.
// A key brings one character, which the validator takes or refuses.
class NameBox final : public QLineEdit {
 public:
  NameBox(int maxCharacters, QWidget* parent);

  // The text of the clipboard or of the selection, cleaned, replaces the selected text.
  void pasteFrom(QClipboard::Mode mode);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // The characters an insertion may add to the text that stays in the box around it.
  int roomBeside(QStringView kept) const;
  void endUndoStep();

  int maxCharacters_;
};

}  // namespace ui
