/*
 * Reads and writes numbers kept in captions: leadingNumber extracts a prefix like "10lbs" into a
 * double through from_chars, decimalText prints it back in fixed notation, and addOne chains the
 * two.
 */
#include "form/text_numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace form {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  while (i < text.size() && isDigit(text[i])) number += text[i++];
  // A point counts only with a digit after it, so "5." reads 5 and the point is left.
  if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
    number += text[i++];
    while (i < text.size() && isDigit(text[i])) number += text[i++];
  }
  double value = 0;
  const char* first = number.c_str();
  // from_chars rejects a leading plus, so it is skipped; a lone sign gives end == first and reads
  // 0.
  if (!number.empty() && number.front() == '+') ++first;
  const auto [end, error] = std::from_chars(first, number.c_str() + number.size(), value);
  if (error != std::errc{} || end == first) return 0;
  return value == 0 ? 0 : value;  // no "-0"
}

std::string decimalText(double number) {
  if (number == 0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string countdownText(double number) {
  return number >= 0 ? " " + decimalText(number) : decimalText(number);
}

void addOne(std::string& caption) { caption = decimalText(leadingNumber(caption) + 1); }

}  // namespace form
