#pragma once
// Runs the game's virtual clock on the monotonic wall clock. It sleeps (one single-shot timer, no
// polling) until the planned time: the next due tick that can change what the player sees or
// hears, as the scene says. Ticks that change nothing seen run at their own virtual times at the
// next catch-up, which serves a wake and every click, key and menu choice alike.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/frmPeblet.h"

namespace ui {

class RealTimeDriver {
 public:
  // Milliseconds on a monotonic clock; the wall clock unless a test brings its own.
  using Now = std::function<form::Millis()>;

  // `afterTicks` runs after every wake (the window redraws what changed).
  RealTimeDriver(app::frmPeblet& s, std::function<void()> afterTicks, Now now = {});

  // The virtual clock goes on from where it stands, from this moment of the wall clock.
  void start();
  // Brings the virtual clock to the present: every tick due up to the planned time (or up to now,
  // if that is earlier) runs at its own virtual time, in the usual order; then each timer still
  // overdue ticks once and keeps its rhythm, so after a suspend nothing piles up. Runs before
  // every click, key and menu choice, so the timers it starts count from its real moment.
  void catchUp();
  // Plans the next wake and sets the timer to it; after every event, since a handler may start
  // or stop a timer.
  void arm();
  // What the timer runs: the catch-up, the redraw and the next plan.
  void wake();

  // The earliest due time among the running timers whose tick needs a wake.
  std::optional<form::Millis> plannedTime() const;
  // How long the timer was last set to sleep, while it is set.
  std::optional<int> sleepsFor() const;
  // The wall clock's present on the virtual clock.
  form::Millis present() const { return now_() - origin_; }

 private:
  app::frmPeblet& s_;
  std::function<void()> afterTicks_;
  QElapsedTimer monotonic_;
  Now now_;
  form::Millis origin_ = 0;
  bool started_ = false;
  QTimer timer_;
};

}  // namespace ui
