#pragma once
// The opening: the alien walks along the grass to its parked ship and back.

namespace app {
class frmPeblet;
}

namespace opening {

// tmrAlien: a step right, with the tune as the alien comes fully into view; at the ship it
// turns round and tmrAlien2 takes over.
void walkAlienToShip(app::frmPeblet& s);

// tmrAlien2: a step left; at the end of the walk the alien, its ship and the grass vanish and
// tmrLater takes over.
void walkAlienBack(app::frmPeblet& s);

}  // namespace opening
