/*
 * Filters wakes: running bound timers only, and tmrTime only once the tombstone shows.
 */
#include "app/wakes.h"

#include "app/frmPeblet.h"

namespace app {

bool tickNeedsWake(const frmPeblet& s, const form::Timer& timer) {
  if (!timer.running() || !timer.onTick) return false;
  if (&timer == &s.tmrTime) return s.imgTomb.visible;
  return true;
}

}  // namespace app
