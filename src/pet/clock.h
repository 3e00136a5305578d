#pragma once
// The time of day and the tombstone's name and dates.

namespace app {
class frmPeblet;
}

namespace pet {

// tmrTime: the time of day on every tick; the birth date, the name and the death date once each.
void keepClockAndTombstone(app::frmPeblet& s);

// Whether the next tick of tmrTime changes anything the player sees: the time of day lies below
// the window, and each tombstone text is written once, mostly long before the tombstone shows
// it. Only a death date still to be written on a standing tombstone is seen, and then only
// where the clock's tick did not follow the death in the same wake.
bool clockTickIsSeen(const app::frmPeblet& s);

}  // namespace pet
