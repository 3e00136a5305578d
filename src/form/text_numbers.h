#pragma once
// Numbers held as text: counters and shown numbers live in label captions.

#include <string>
#include <string_view>

namespace form {

// The leading number of a text: blanks skipped, then an optional sign, digits and an optional
// point with digits; anything after is ignored, and a text without a number reads 0.
// "10lbs" reads 10, " 59" reads 59, "" reads 0.
double leadingNumber(std::string_view text);

// The number without blanks, plus sign or point when it is whole: 15 is "15".
std::string decimalText(double number);

// Decimal text with one blank in front of a number that is not negative: 59 is " 59".
std::string countdownText(double number);

// A counter's caption taken as a whole as a number; an empty caption counts as 0.
double captionNumber(std::string_view caption);

}  // namespace form
