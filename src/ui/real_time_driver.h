#pragma once
// Runs the game's virtual clock on the monotonic wall clock. It sleeps (one single-shot timer, no
// polling) until the planned time: the next due tick that can change what the player sees or
// hears, as each timer says. Ticks that change nothing seen run at their own virtual times at the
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

  // `redraw` brings the view in line with the scene after every event and every wake.
  RealTimeDriver(app::frmPeblet& s, std::function<void()> redraw, Now now = {});

  // The virtual clock goes on from where it stands, from this moment of the wall clock.
  void start();
  // The one place where a click, key or menu choice (`act`) or a wake (no act) runs: the virtual
  // clock is brought to the present, so the ticks due before the act run first and the timers it
  // starts count from its real moment; then the act, the redraw of what changed, and the plan of
  // the next wake, since a handler may have started or stopped a timer. Before start() the clock
  // stands still and nothing is planned.
  void run(const std::function<void()>& act);
  // What the timer runs.
  void wake() { run({}); }

  // The earliest due time among the running timers whose tick needs a wake.
  std::optional<form::Millis> plannedTime() const;
  // How long the timer was last set to sleep, while it is set.
  std::optional<int> sleepsFor() const;
  // The wall clock's present on the virtual clock.
  form::Millis present() const { return now_() - origin_; }

 private:
  // Every tick due up to the planned time (or up to now, if that is earlier) runs at its own
  // virtual time, in the usual order; then each timer still overdue ticks once and keeps its
  // rhythm, so a machine or a process that stalled finds nothing piled up. (The monotonic clock
  // does not count a suspend of the machine: over one, the pet's time simply pauses.)
  void catchUp();
  void arm();

  app::frmPeblet& s_;
  std::function<void()> redraw_;
  QElapsedTimer monotonic_;
  Now now_;
  form::Millis origin_ = 0;
  bool started_ = false;
  QTimer timer_;
};

}  // namespace ui
