#pragma once
// The system's beep and the locale's clock and calendar texts.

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
};

}  // namespace ui
