#pragma once
// The droppings chain: four schedulers a minute apart leave droppings 1, 2 and 3 and then make
// the pet ill; a flicker to each dropping swaps its two frames; every tick of the chain shows the
// care buttons. The timers' numbers do not follow the droppings' numbers.

namespace app {
class frmPeblet;
}

namespace pet {

// tmrOnPoop: starts dropping 1's flicker (tmrPoop2) and the next scheduler (tmrOnPoop2).
void scheduleDropping1(app::frmPeblet& s);
// tmrOnPoop2: starts dropping 2's flicker (tmrPoop) and the next scheduler (tmrOnPoop3).
void scheduleDropping2(app::frmPeblet& s);
// tmrOnPoop3: starts dropping 3's flicker (tmrPoop4) and the last scheduler (tmrOnPoop4).
void scheduleDropping3(app::frmPeblet& s);
// tmrOnPoop4: starts the illness from droppings (tmrPoop3).
void scheduleDroppingsIllness(app::frmPeblet& s);

// tmrPoop2, tmrPoop and tmrPoop4: the two frames of droppings 1, 2 and 3 take turns.
void flickerDropping1(app::frmPeblet& s);
void flickerDropping2(app::frmPeblet& s);
void flickerDropping3(app::frmPeblet& s);

// tmrPoop3: the pet falls ill with the four-beep alarm; acts once and stops itself.
void fallIllFromDroppings(app::frmPeblet& s);

// Both frames of all three droppings go: the flush and death clear the floor.
void hideDroppings(app::frmPeblet& s);

}  // namespace pet
