#include "ui/name_box.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

namespace ui {

namespace {
// Calls `take` with each character of `text` as a view of its one or two units; half of a pair
// has no character of its own and comes as a refused one.
template <typename Take>
void forEachCharacter(QStringView text, Take take) {
  for (qsizetype i = 0; i < text.size();) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const qsizetype units = pair ? 2 : 1;
    const QStringView unit = text.mid(i, units);
    const bool half = !pair && text[i].isSurrogate();
    take(unit, half ? char32_t(0xFFFD) : unit.toUcs4().front(), half);
    i += units;
  }
}

int characterCount(QStringView text) {
  int count = 0;
  forEachCharacter(text, [&](QStringView, char32_t, bool) { ++count; });
  return count;
}

bool allowed(QStringView text, int maxCharacters) {
  int count = 0;
  bool refused = false;
  forEachCharacter(text, [&](QStringView, char32_t c, bool half) {
    ++count;
    refused = refused || half || refusedInName(c);
  });
  return !refused && count <= maxCharacters;
}

// What the box takes of a text inserted where `room` characters are left.
QString takenInName(QStringView text, int room) {
  QString taken;
  forEachCharacter(text, [&](QStringView unit, char32_t c, bool half) {
    if (room > 0 && !half && !refusedInName(c)) {
      taken += unit;
      --room;
    }
  });
  return taken;
}
}  // namespace

bool refusedInName(char32_t c) {
  const bool bidiMark = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  const QChar::Category category = QChar::category(c);
  return bidiMark || category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

NameValidator::NameValidator(int maxCharacters, QObject* parent)
    : QValidator(parent), maxCharacters_(maxCharacters) {}

QValidator::State NameValidator::validate(QString& input, int& /*pos*/) const {
  return allowed(input, maxCharacters_) ? Acceptable : Invalid;
}

NameBox::NameBox(int maxCharacters, QWidget* parent) : QLineEdit(parent), maxCharacters_(maxCharacters) {
  setValidator(new NameValidator(maxCharacters, this));
}

int NameBox::roomBeside(QStringView kept) const { return maxCharacters_ - characterCount(kept); }

// The box ends an undo step where its cursor moves: a step aside and back parts what follows
// from what came before, as the toolkit's own paste does. A selection, or an empty box, parts
// them already.
void NameBox::endUndoStep() {
  if (hasSelectedText() || text().isEmpty()) return;
  const int at = cursorPosition();
  setCursorPosition(at > 0 ? at - 1 : at + 1);
  setCursorPosition(at);
}

void NameBox::pasteFrom(QClipboard::Mode mode) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  const QString taken = takenInName(pasted, roomBeside(QString(text()).remove(selectionStart(), selectedText().size())));
  // An empty clipboard deletes the selection, as in any box; a paste of which nothing is left
  // changes nothing.
  if (taken.isEmpty() && (!pasted.isEmpty() || !hasSelectedText())) return;
  endUndoStep();
  insert(taken);
  endUndoStep();
}

void NameBox::keyPressEvent(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Paste)) return QLineEdit::keyPressEvent(event);
  // Ctrl+Shift+Insert pastes the selection where there is one, as the toolkit's box does.
  const bool selection = event->key() == Qt::Key_Insert &&
                         event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         QGuiApplication::clipboard()->supportsSelection();
  pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
  event->accept();
}

void NameBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
    return QLineEdit::mouseReleaseEvent(event);
  deselect();
  pasteFrom(QClipboard::Selection);
  event->accept();
}

// The toolkit's own menu, its "Paste" pasting through the box: the item is the one connected
// to the toolkit's paste.
void NameBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    const bool pastes = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) |
                        disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
    if (pastes) connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// A drop goes in where it falls, beside the whole text, as an undo step of its own. What is
// dragged within the box is the box's own text and goes as it is.
void NameBox::dropEvent(QDropEvent* event) {
  if (event->source() == this || !event->mimeData()->hasText()) return QLineEdit::dropEvent(event);
  const QString taken = takenInName(event->mimeData()->text(), roomBeside(text()));
  if (taken.isEmpty()) return event->ignore();
  QMimeData cleaned;
  cleaned.setText(taken);
  QDropEvent drop(event->position(), event->possibleActions(), &cleaned, event->buttons(), event->modifiers());
  drop.setDropAction(event->dropAction());
  endUndoStep();
  QLineEdit::dropEvent(&drop);
  endUndoStep();
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

// A commit replaces the selected text, then the range it names around the cursor.
void NameBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  if (committed.isEmpty()) return QLineEdit::inputMethodEvent(event);
  QString kept = text();
  int cursor = cursorPosition();
  if (hasSelectedText()) {
    kept.remove(selectionStart(), selectedText().size());
    cursor = selectionStart();
  }
  kept.remove(std::max(0, cursor + event->replacementStart()), event->replacementLength());
  const QString taken = takenInName(committed, roomBeside(kept));
  if (taken == committed) return QLineEdit::inputMethodEvent(event);
  QInputMethodEvent cleaned(event->preeditString(), event->attributes());
  // A commit of which nothing is left replaces nothing either.
  if (!taken.isEmpty()) cleaned.setCommitString(taken, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&cleaned);
  event->accept();
}

}  // namespace ui
