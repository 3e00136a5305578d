#pragma once
// The pet's stroll on the grass: 300 twips a second, facing the way it walks.

namespace app {
class frmPeblet;
}

namespace pet {

// tmrStage2: the hatchling gives way to the pet; a step right, or the turn to the left.
void walkRight(app::frmPeblet& s);

// tmrStage2B: a step left, or the turn to the right.
void walkLeft(app::frmPeblet& s);

}  // namespace pet
