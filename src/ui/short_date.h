#pragma once
// The tombstone's dates in the locale's short form, written so that they fit their labels.

#include <QFontMetrics>
#include <QLocale>
#include <QString>

namespace ui {

// The date format for every date of `year` on a label `width` pixels wide: the locale's own
// short format where each of the year's dates stands on one line within the width; else a
// compact numeric one in the locale's order of day, month and year, with a two-digit year (the
// locale's digits come with the locale), padded as the locale pads where that fits, unpadded
// otherwise: "2026. 12. 14." becomes "26.12.14". One format for the whole year, so the birth
// and death dates of a year stand on the tombstone in one form.
QString dateFormatThatFits(const QLocale& locale, int year, const QFontMetrics& metrics, int width);

}  // namespace ui
