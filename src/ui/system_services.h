#pragma once
// The system's beep and the locale's clock and calendar texts.

#include <cstdint>
#include <string>

#include "form/services.h"

namespace ui {

class SystemBeeper final : public form::Beeper {
 public:
  void beep() override;
};

class LocaleCalendar final : public form::Calendar {
 public:
  std::string timeOfDay() override;  // the locale's time, always with seconds
  std::string shortDate() override;  // the locale's short date

 private:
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
