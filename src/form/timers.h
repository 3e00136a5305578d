#pragma once
// Interval timers on a virtual millisecond clock.
//
// A timer ticks every interval after it was started until it is stopped. Starting a running
// timer keeps its countdown; stopping and starting it again gives a new full interval. Ticks
// due at the same millisecond run by ascending place number. Ticks never pile up: a late wake
// gives each overdue timer one tick, and it keeps its rhythm.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/controls.h"

namespace form {

using Millis = std::int64_t;

// An Interval of 1 asks for "as often as the timers allow": this run time's shortest period.
// The clock needs only its seconds, and every wake costs CPU.
inline constexpr int kMinimumPeriodMs = 50;

class Clock;

class Timer {
 public:
  Timer(std::string name, int place, int interval, bool runningAtLoad);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void start();
  void stop();
  bool running() const { return running_; }

  const std::string& name() const { return name_; }
  int place() const { return place_; }
  int interval() const { return interval_; }
  // The time between two ticks: the interval, or the shortest period for an interval of 1.
  Millis period() const;
  Millis due() const { return due_; }

  Event onTick;
  // Whether the next tick can change what the player sees or hears, as whoever binds the tick
  // knows; unset, every tick can. A tick that cannot is not worth waking the machine for: it
  // runs at its own time at the next wake.
  std::function<bool()> tickIsSeen;
  // A running timer whose next tick has a handler and can be seen or heard.
  bool needsWake() const { return running_ && onTick && (!tickIsSeen || tickIsSeen()); }

 private:
  friend class Clock;
  std::string name_;
  int place_;
  int interval_;
  bool running_;
  Millis due_ = 0;
  Clock* clock_ = nullptr;
};

class Clock {
 public:
  Millis now() const { return now_; }

  // Takes the timer into the clock; one already running counts from now.
  void add(Timer& timer);

  // Runs every tick due up to and including `until`, each at its own due time, then reads `until`.
  void advanceTo(Millis until);
  void advanceBy(Millis ms) { advanceTo(now_ + ms); }

  // A wake at `at`: every timer due by then ticks once, in the order of its due time and place,
  // and its next tick stays on its rhythm after `at`. Later timers wait.
  void wakeAt(Millis at);

  // The earliest due time among the running timers.
  std::optional<Millis> nextDue() const;

  // The end of the program: no timer ticks again, not even one already due.
  void halt() { halted_ = true; }

 private:
  Timer* earliestDueBy(Millis at) const;

  Millis now_ = 0;
  bool halted_ = false;
  std::vector<Timer*> timers_;
};

}  // namespace form
