#pragma once
// Fakes of the platform services: they record every sound and beep with its virtual time, and
// let a test script the random fractions and the clock texts.

#include <deque>
#include <string>
#include <vector>

#include "form/services.h"
#include "form/timers.h"

namespace peblet_test {

class FakeSound final : public form::SoundPlayer {
 public:
  struct Played {
    std::string name;
    unsigned flags;
    form::Millis at;
  };
  void play(std::string_view name, unsigned flags) override {
    played.push_back({std::string(name), flags, clock ? clock->now() : 0});
  }
  // How often a sound of this name was played.
  int count(std::string_view name) const {
    int n = 0;
    for (const Played& p : played) n += p.name == name ? 1 : 0;
    return n;
  }
  std::vector<Played> played;
  const form::Clock* clock = nullptr;
};

class FakeBeeper final : public form::Beeper {
 public:
  void beep() override { beeps.push_back(clock ? clock->now() : 0); }
  std::vector<form::Millis> beeps;
  const form::Clock* clock = nullptr;
};

class FakeCalendar final : public form::Calendar {
 public:
  std::string timeOfDay() override { return time; }
  std::string shortDate() override { return date; }
  std::string time = "12:00:00";
  std::string date = "14/12/2026";
};

class FakeRandomizer final : public form::Randomizer {
 public:
  void seedFromClock() override { ++seeds; }
  // The scripted fractions in order, then 0.
  double next() override {
    ++draws;
    if (scripted.empty()) return 0;
    const double value = scripted.front();
    scripted.pop_front();
    return value;
  }
  std::deque<double> scripted;
  int seeds = 0;
  int draws = 0;
};

}  // namespace peblet_test
