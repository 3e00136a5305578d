#pragma once
// The pet's age: a year and 231 twips more every thirty minutes.

namespace app {
class frmPeblet;
}

namespace pet {

// tmrAge: one minute more; every thirtieth makes a birthday and enlarges the three pet pictures.
void growOlder(app::frmPeblet& s);

}  // namespace pet
