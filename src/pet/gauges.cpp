#include "pet/gauges.h"

#include "app/frmPeblet.h"

namespace pet {

bool stepTowardsFull(form::Image& marker) {
  if (marker.top <= kGaugeFull) return false;
  marker.top -= kGaugeStep;
  return true;
}

void sinkGauges(app::frmPeblet& s) {
  if (s.imgHappybar.top < kGaugeEmpty)
    s.imgHappybar.top += kGaugeStep;
  else
    s.tmrBeep.start();
  // Hunger sounds the alarm only in the minute it sinks, not once it lies at the bottom.
  if (s.imgHungrybar.top < kGaugeEmpty) {
    s.imgHungrybar.top += kGaugeStep;
    s.tmrBeep.start();
  }
  // The card game's win leaves its mark: happiness drops twice as fast while it shows.
  if (s.lblWin.visible && s.imgHappybar.top < kGaugeEmpty) s.imgHappybar.top += kGaugeStep;
}

}  // namespace pet
