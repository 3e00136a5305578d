#pragma once
// What the name box takes: whole characters, nine at most, and none that would hide, break or
// turn the name where the labels show it.

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace ui {

// Control characters (a tab pushes " hatches!" onto a hidden second line, the others draw as
// empty boxes) and the bidirectional embedding, override and isolate marks (an override turns
// "NAME hatches!" backwards). Every other character, of any script, is a name's.
bool refusedInName(char32_t c);

// Takes what is typed or pasted as if its characters came one at a time: a refused character
// is left out, and one beyond the limit is refused. An insertion of which nothing is left is
// refused whole: the box, its cursor and its undo steps stay as they were.
class NameValidator final : public QValidator {
 public:
  NameValidator(int maxCharacters, QLineEdit* box);
  State validate(QString& input, int& pos) const override;

 private:
  int maxCharacters_;
  QString held_;  // the box's text before the edit being validated
};

}  // namespace ui
