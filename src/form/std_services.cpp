/*
 * Implements the calendar texts with strftime on local time and the random numbers with a 64-bit
 * Mersenne Twister seeded from the high-resolution clock.
 */
#include "form/std_services.h"

#include <chrono>
#include <ctime>

namespace form {

namespace {
std::string formatNow(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  const std::size_t length = std::strftime(buffer, sizeof buffer, format, &local);
  // strftime returns 0 when the text does not fit 64 bytes, giving an empty string.
  return std::string(buffer, length);
}
}  // namespace

std::string StdCalendar::timeOfDay() { return formatNow("%X"); }
std::string StdCalendar::shortDate() { return formatNow("%x"); }

void StdRandomizer::seedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(ticks));
}

double StdRandomizer::next() {
  // 53 random bits scaled into [0, 1): never 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace form
