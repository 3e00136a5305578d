#include "ui/name_box.h"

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
}  // namespace

bool refusedInName(char32_t c) {
  const bool bidiMark = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  return bidiMark || QChar::category(c) == QChar::Other_Control;
}

NameValidator::NameValidator(int maxCharacters, QLineEdit* box)
    : QValidator(box), maxCharacters_(maxCharacters), held_(box->text()) {
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
  if (allowed(input, maxCharacters_)) return Acceptable;
  // The box inserts at the cursor and leaves the cursor after what it inserted, so the
  // insertion lies between what the held text still begins and ends with.
  const QStringView after = QStringView(input).mid(pos);
  if (!QStringView(held_).endsWith(after)) return Invalid;
  const qsizetype limit = std::min<qsizetype>(pos, held_.size() - after.size());
  qsizetype start = 0;
  while (start < limit && input[start] == held_[start]) ++start;
  if (start > 0 && input[start - 1].isHighSurrogate()) --start;  // a pair is inserted whole
  const QStringView before = QStringView(input).left(start);

  int room = maxCharacters_ - characterCount(before) - characterCount(after);
  QString taken;
  forEachCharacter(QStringView(input).mid(start, pos - start), [&](QStringView unit, char32_t c, bool half) {
    if (room > 0 && !half && !refusedInName(c)) {
      taken += unit;
      --room;
    }
  });
  if (taken.isEmpty()) return Invalid;
  input = before.toString() + taken + after.toString();
  pos = int(start + taken.size());
  return Acceptable;
}

}  // namespace ui
