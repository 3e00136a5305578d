#pragma once
// Numbers held as text: counters and shown numbers live in label captions.

#include <string>
#include <string_view>

namespace form {

// The leading number of a text: blanks skipped, then an optional sign, digits and an optional
// point with digits; anything after is ignored, and a text without a number reads 0.
// "10lbs" reads 10, " 59" reads 59, "" reads 0. Counters hold only decimal text, or nothing
// before their first count, so their leading number is the whole caption's.
double leadingNumber(std::string_view text);

// The number without blanks, plus sign or point when it is whole: 15 is "15".
std::string decimalText(double number);

// Decimal text with one blank in front of a number that is not negative: 59 is " 59".
std::string countdownText(double number);

// Adds 1 to the leading number of a caption and writes the sum back as decimal text:
// "" becomes "1", "10lbs" becomes "11".
void addOne(std::string& caption);

}  // namespace form
