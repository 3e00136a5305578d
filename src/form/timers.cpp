#include "form/timers.h"

#include <utility>

namespace form {

Timer::Timer(std::string name, int place, int interval, bool runningAtLoad)
    : name_(std::move(name)), place_(place), interval_(interval), running_(runningAtLoad) {}

Millis Timer::period() const { return interval_ == 1 ? kMinimumPeriodMs : interval_; }

void Timer::start() {
  if (running_) return;
  running_ = true;
  due_ = (clock_ ? clock_->now() : 0) + period();
}

void Timer::stop() { running_ = false; }

void Clock::add(Timer& timer) {
  timer.clock_ = this;
  if (timer.running_) timer.due_ = now_ + timer.period();
  timers_.push_back(&timer);
}

Timer* Clock::earliestDueBy(Millis at) const {
  Timer* earliest = nullptr;
  if (halted_) return nullptr;
  for (Timer* t : timers_) {
    if (!t->running_ || t->due_ > at) continue;
    if (!earliest || t->due_ < earliest->due_ ||
        (t->due_ == earliest->due_ && t->place_ < earliest->place_))
      earliest = t;
  }
  return earliest;
}

void Clock::wakeAt(Millis at) {
  if (at > now_) now_ = at;
  // The next due time moves past `now_` before the tick runs, so each timer ticks once here and a
  // handler that stops and starts it gives it a fresh interval.
  while (Timer* t = earliestDueBy(now_)) {
    const Millis period = t->period();
    t->due_ += period * ((now_ - t->due_) / period + 1);
    if (t->onTick) t->onTick();
  }
}

void Clock::advanceTo(Millis until) {
  while (auto due = nextDue()) {
    if (*due > until) break;
    wakeAt(*due);
  }
  if (until > now_) now_ = until;
}

std::optional<Millis> Clock::nextDue() const {
  std::optional<Millis> next;
  if (halted_) return next;
  for (const Timer* t : timers_)
    if (t->running_ && (!next || t->due_ < *next)) next = t->due_;
  return next;
}

}  // namespace form
