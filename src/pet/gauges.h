#pragma once
// The two gauges: a marker's Top is its level, 4320 full, 5280 empty, in steps of 240.
// No mover takes a marker outside 4320 to 5280.

namespace app {
class frmPeblet;
}
namespace form {
struct Image;
}

namespace pet {

inline constexpr int kGaugeFull = 4320;
inline constexpr int kGaugeEmpty = 5280;
inline constexpr int kGaugeStep = 240;

// One step towards full, taken only while the marker is below full; says whether it moved
// (a meal that finds the hunger gauge full overfeeds the pet instead).
bool stepTowardsFull(form::Image& marker);

// tmrBars, the minute tick: both gauges sink a step; the alarm sounds while happiness is at the
// bottom and when hunger sinks; while "You Win!" shows, happiness sinks a second step.
void sinkGauges(app::frmPeblet& s);

}  // namespace pet
