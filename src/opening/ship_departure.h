#pragma once
// The opening: the flaming ship rises from below the stage and flies off up and to the left,
// leaving the egg on the grass under the title banner.

namespace app {
class frmPeblet;
}

namespace opening {

// tmrLater: the flaming ship climbs 200 twips; once high enough the grass returns and tmrShip
// takes over.
void raiseShip(app::frmPeblet& s);

// tmrShip: the ship flies 100 up and 100 left; once gone, the egg and the title banner stay
// and the opening ends.
void flyShipOff(app::frmPeblet& s);

}  // namespace opening
