#pragma once
// Services from the standard library alone: the calendar and the random numbers.

#include <random>

#include "form/services.h"

namespace form {

class StdCalendar final : public Calendar {
 public:
  std::string timeOfDay() override;
  std::string shortDate() override;
};

class StdRandomizer final : public Randomizer {
 public:
  void seedFromClock() override;
  double next() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace form
