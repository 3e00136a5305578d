#pragma once
// The meal: "Feed" stands the pet at Left 1200, the food slides in, three bites, the empty plate
// slides out, and the hunger gauge rises a step or the pet is overfed.

namespace app {
class frmPeblet;
}

namespace care {

// cmdFeed: no test at all; a click during a meal serves the food again beside it.
void startMeal(app::frmPeblet& s);

// tmrFood: the food slides in 100 twips a tick, then the first bite is set going.
void slideFoodIn(app::frmPeblet& s);

// tmrEat: the eating sound, once the food has slid in.
void playEatingSound(app::frmPeblet& s);

// tmrFood2, tmrFood3, tmrFood4: each bite waits for the food it eats from.
void takeFirstBite(app::frmPeblet& s);
void takeSecondBite(app::frmPeblet& s);
void takeThirdBite(app::frmPeblet& s);

// tmrFood5: the empty plate slides out 100 twips a tick; once it is out the meal ends.
void slidePlateOut(app::frmPeblet& s);

}  // namespace care
