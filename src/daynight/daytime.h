#pragma once
// "Daytime": the day scene comes back and the pet walks again from where its right-facing
// picture stands (the stage's left edge after a night).

namespace app {
class frmPeblet;
}

namespace daynight {

// mnuDaytime (Ctrl+D). Decides from the two walking pictures and the tombstone, so it also acts
// on a pet that never slept: nothing for a dead pet or one with both pictures showing; otherwise
// the day scene, the walk right, the gauges' minute tick and the first stage of the droppings
// chain, and the alert poller too when the right-facing picture was hidden.
void wakeUp(app::frmPeblet& s);

}  // namespace daynight
