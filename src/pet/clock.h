#pragma once
// The time of day and the tombstone's name and dates.

namespace app {
class frmPeblet;
}

namespace pet {

// tmrTime: the time of day on every tick; the birth date and the name once; the death date on
// every tick while the tombstone stands.
void keepClockAndTombstone(app::frmPeblet& s);

}  // namespace pet
