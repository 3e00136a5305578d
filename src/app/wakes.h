#pragma once

namespace form {
class Timer;
}

namespace app {
class frmPeblet;

// Whether a timer's next tick is worth waking the machine for: a running timer with a handler,
// whose tick can change what the player sees or hears. The clock's ticks write only the clock
// row, out of sight below the window, and the tombstone's texts, hidden until the death; they
// run at their own times at the next wake. `tmrNight` has no handler and never needs one.
bool tickNeedsWake(const frmPeblet& s, const form::Timer& timer);
}  // namespace app
