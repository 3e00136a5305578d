#pragma once
// The time of day and the tombstone's name and dates.

namespace app {
class frmPeblet;
}

namespace pet {

// tmrTime: the time of day on every tick; the birth date, the name and the death date once each.
void keepClockAndTombstone(app::frmPeblet& s);

// Whether the next tick of tmrTime writes anything in sight. The time of day lies below the
// window, and the tombstone's texts are written before the tombstone shows them, but for the
// death date: the clock's tick at the moment of the death, right after it, writes it in the same
// wake. Only where a late wake ran the clock's overdue tick before the death does the next tick
// of the clock need a wake of its own.
bool clockTickIsSeen(const app::frmPeblet& s);

}  // namespace pet
