/*
 * Drives the scene from a single-shot timer. start() ties the virtual clock to the monotonic one.
 * run() catches the scene up, runs the act, redraws and re-arms. arm() sets the timer to the
 * earliest planned tick.
 */
#include "ui/real_time_driver.h"

#include <algorithm>

namespace ui {

RealTimeDriver::RealTimeDriver(app::frmPeblet& s, std::function<void()> redraw, Now now)
    : s_(s), redraw_(std::move(redraw)), now_(std::move(now)) {
  if (!now_) {
    monotonic_.start();
    now_ = [this] { return monotonic_.elapsed(); };
  }
  timer_.setSingleShot(true);
  // A coarse timer may wake a little early and find nothing due.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void RealTimeDriver::start() {
  // origin_ is chosen so that present() equals the scene's virtual time at this moment: a wall
  // clock of 5000 and a virtual 1200 give an origin of 3800.
  origin_ = now_() - s_.clock.now();
  started_ = true;
  arm();
}

std::optional<form::Millis> RealTimeDriver::plannedTime() const {
  std::optional<form::Millis> planned;
  for (const form::Timer* t : s_.timers)
    if (t->needsWake() && (!planned || t->due() < *planned)) planned = t->due();
  return planned;
}

void RealTimeDriver::run(const std::function<void()>& act) {
  catchUp();
  if (act) act();
  redraw_();
  arm();
}

void RealTimeDriver::catchUp() {
  if (!started_) return;
  const form::Millis now = present();
  const auto planned = plannedTime();
  s_.advanceTo(planned ? std::min(*planned, now) : now);
  s_.wakeAt(now);
}

void RealTimeDriver::arm() {
  const auto planned = plannedTime();
  if (!planned || !started_ || s_.ended()) {
    timer_.stop();
    return;
  }
  // An overdue tick clamps to zero, and the longest sleep is one day, which keeps the cast to int
  // in range.
  timer_.start(static_cast<int>(std::clamp<form::Millis>(*planned - present(), 0, 24 * 3600 * 1000)));
}

std::optional<int> RealTimeDriver::sleepsFor() const {
  if (!timer_.isActive()) return std::nullopt;
  return timer_.interval();
}

}  // namespace ui
