#pragma once
// Picking a card: a click on one of the three face-down cards deals all three values and judges
// whether the picked one is the highest; a win takes weight off and cheers the pet up.

namespace app {
class frmPeblet;
}

namespace cards {

// imgCard1, imgCard2, imgCard3: each does nothing while its own value shows.
void pickCard1(app::frmPeblet& s);
void pickCard2(app::frmPeblet& s);
void pickCard3(app::frmPeblet& s);

}  // namespace cards
