#pragma once
// The pet is ill while imgSkull shows and dead while imgTomb shows.

namespace app {
class frmPeblet;
}

namespace pet {

// tmrDie, the illness clock, every 10 s from start-up: counts in lblDie the ticks in a row that
// find the pet ill (a tick that finds it well writes "0"); the tick that makes the count 60 kills
// it: the tombstone, and the pet's own timers and pictures gone.
void tickIllnessClock(app::frmPeblet& s);

}  // namespace pet
