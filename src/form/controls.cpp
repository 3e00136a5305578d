/*
 * Counts UTF-8 characters by skipping continuation bytes; TextBox::type appends whole characters
 * while that count stays below maxLength.
 */
#include "form/controls.h"

namespace form {

namespace {
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

int characterCount(std::string_view text) {
  int count = 0;
  for (char c : text) count += isContinuationByte(c) ? 0 : 1;
  return count;
}

int TextBox::length() const { return characterCount(text); }

void TextBox::type(std::string_view typed) {
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t end = i + 1;
    while (end < typed.size() && isContinuationByte(typed[end])) ++end;
    // Each character's bytes are taken or refused together, so text never ends mid-character.
    if (maxLength == 0 || length() < maxLength) text.append(typed.substr(i, end - i));
    i = end;
  }
}

}  // namespace form
