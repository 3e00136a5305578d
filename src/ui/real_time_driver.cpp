#include "ui/real_time_driver.h"

#include <algorithm>

namespace ui {

RealTimeDriver::RealTimeDriver(app::frmPeblet& s, std::function<void()> afterTicks)
    : s_(s), afterTicks_(std::move(afterTicks)) {
  timer_.setSingleShot(true);
  // A coarse timer may wake a little early and find nothing due.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void RealTimeDriver::start() {
  elapsed_.start();
  arm();
}

void RealTimeDriver::arm() {
  const auto due = s_.clock.nextDue();
  if (!due || !elapsed_.isValid()) {
    timer_.stop();
    return;
  }
  timer_.start(static_cast<int>(std::clamp<form::Millis>(*due - elapsed_.elapsed(), 0, 24 * 3600 * 1000)));
}

void RealTimeDriver::wake() {
  // Each overdue timer ticks once and keeps its rhythm, however late the wake.
  s_.wakeAt(elapsed_.elapsed());
  afterTicks_();
  arm();
}

}  // namespace ui
