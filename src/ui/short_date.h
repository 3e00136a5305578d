#pragma once
// The tombstone's dates in the locale's short form, written so that they fit their labels.

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QString>

namespace ui {

// How the dates of a year are written: a date format, and the locale whose digits write it.
struct DateForm {
  QLocale digits;  // the locale itself, or the C locale for its digits 0-9
  QString format;

  QString write(QDate date) const { return digits.toString(date, format); }
  bool operator==(const DateForm&) const = default;
};

// The form of every date of `year` on a label `width` pixels wide: the locale's own short date
// where each of the year's dates stands on one line within the width, every character drawn by
// an installed font. Else compact numbers in the locale's order of day, month and year, in the
// first of these that fits: the locale's digits, then 0-9; within each, the year in four digits,
// then two; within each, padded as the locale pads, then unpadded. So "2027. 08. 05." becomes
// "2027.8.5" where all of 2027 fits so, and "১৪/১২/২৬", too wide, becomes "14/12/26". Where
// none fits, the narrowest. One form for the whole year, so the birth and death dates of a
// year stand on the tombstone alike.
DateForm dateFormThatFits(const QLocale& locale, int year, const QFontMetrics& metrics, int width);

}  // namespace ui
