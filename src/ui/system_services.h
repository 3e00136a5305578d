#pragma once
// The system's beep and the locale's clock and calendar texts.

#include <QFont>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "form/controls.h"
#include "form/services.h"
#include "ui/short_date.h"

namespace ui {

class SystemBeeper final : public form::Beeper {
 public:
  void beep() override;
};

class LocaleCalendar final : public form::Calendar {
 public:
  explicit LocaleCalendar(QLocale locale = QLocale::system()) : locale_(std::move(locale)) {}
  // The dates are written to fit this label (the tombstone's two date labels are alike).
  void fitDatesTo(const form::Label& dateLabel);

  std::string timeOfDay() override;  // the locale's time, always with seconds
  std::string shortDate() override;  // the locale's short date, or a compact one that fits

 private:
  QLocale locale_;
  QFont dateFont_;
  int dateWidth_ = std::numeric_limits<int>::max();
  // Worked out once a year: a look at every date of the year.
  DateForm dateForm_;
  int dateFormYear_ = 0;

  // The clock asks twenty times a second, and the local time costs a look at the time zone
  // each time; the texts change only with the second.
  struct Text {
    std::int64_t second = -1;
    std::string text;
  };
  Text time_;
  Text date_;
};

}  // namespace ui
