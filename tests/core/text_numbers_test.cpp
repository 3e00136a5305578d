/*
 * Checks the form helpers that turn captions into numbers and back. leadingNumber reads optional
 * blanks, a sign and a decimal number from the front and gives 0 when there is none. decimalText
 * writes a bare number, and countdownText puts a blank before non-negative values. addOne reads a
 * caption's leading number and writes back that number plus one.
 */
#include <gtest/gtest.h>

#include "form/text_numbers.h"

namespace {

TEST(TextNumbers, LeadingNumber) {
  const struct {
    const char* text;
    double number;
  } cases[] = {
      {"10lbs", 10}, {" 59", 59}, {"", 0},      {"abc", 0},   {"-3x", -3},  {"1.5kg", 1.5},
      {"0", 0},      {" 0", 0},   {"  7 8", 7}, {"+4", 4},    {"5.", 5},    {"-", 0},
      {"12.25.5", 12.25},        {"x12", 0},   {"-0", 0},
  };
  // Reading stops at the first character that cannot continue the number: "  7 8" gives 7 and
  // "12.25.5" gives 12.25.
  for (const auto& c : cases) EXPECT_EQ(form::leadingNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(TextNumbers, Writing) {
  EXPECT_EQ(form::decimalText(15), "15");
  EXPECT_EQ(form::decimalText(0), "0");
  EXPECT_EQ(form::decimalText(-3), "-3");
  EXPECT_EQ(form::decimalText(1.5), "1.5");
  EXPECT_EQ(form::decimalText(60), "60");
  // The blank takes the place of a sign, so a negative count gets none.
  EXPECT_EQ(form::countdownText(0), " 0");
  EXPECT_EQ(form::countdownText(59), " 59");
  EXPECT_EQ(form::countdownText(-1), "-1");
}

TEST(TextNumbers, CounterReadByItsLeadingNumber) {
  EXPECT_EQ(form::leadingNumber(""), 0);
  EXPECT_EQ(form::leadingNumber("0"), 0);
  EXPECT_EQ(form::leadingNumber("60"), 60);
  EXPECT_EQ(form::leadingNumber("61"), 61);
}

TEST(TextNumbers, AddingOneRoundTrips) {
  std::string caption = "";
  // The empty caption reads as 0, so the first add writes "1".
  for (int i = 0; i < 100; ++i) form::addOne(caption);
  EXPECT_EQ(caption, "100");
}

TEST(TextNumbers, AddingOneReadsTheLeadingNumberAndWritesBareDecimalText) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {{"10lbs", "11"}, {" 59", "60"}, {"abc", "1"}, {"-1", "0"}, {"1.5", "2.5"}};
  for (const auto& c : cases) {
    std::string caption = c.before;
    form::addOne(caption);
    EXPECT_EQ(caption, c.after) << '"' << c.before << '"';
  }
}

}  // namespace
