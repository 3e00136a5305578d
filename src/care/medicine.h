#pragma once
// The medicine: the bottle, the spoon and the open mouth, then the spoon in the mouth, and after
// 1.5 s the pet is cured and walks again from the right.

namespace app {
class frmPeblet;
}

namespace care {

// cmdMed: acts only while the pet is ill; a click during the medicine gives it again beside it.
void giveMedicine(app::frmPeblet& s);

// tmrSpoon: the spoon and the open mouth go; the bottle stays.
void takeSpoonAway(app::frmPeblet& s);

// tmrSpoon2: the pet with the spoon in its mouth; ticks on until the end stops it.
void showSpoonInMouth(app::frmPeblet& s);

// tmrSpoon3: the cure, and the pet walks again.
void finishMedicine(app::frmPeblet& s);

}  // namespace care
