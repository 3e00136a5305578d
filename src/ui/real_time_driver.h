#pragma once
// Runs the game's virtual clock on the monotonic wall clock: sleeps until the next due tick
// (one single-shot timer, no polling), then runs the due ticks on the GUI thread.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "app/frmPeblet.h"

namespace ui {

class RealTimeDriver {
 public:
  // `afterTicks` runs after every wake that ran ticks (the window redraws what changed).
  RealTimeDriver(app::frmPeblet& s, std::function<void()> afterTicks);

  // Virtual time 0 is now.
  void start();
  // Sets the timer to the next due tick; after every event, since a handler may start a timer.
  void arm();

 private:
  void wake();

  app::frmPeblet& s_;
  std::function<void()> afterTicks_;
  QElapsedTimer elapsed_;
  QTimer timer_;
};

}  // namespace ui
