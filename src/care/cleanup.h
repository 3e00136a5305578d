#pragma once
// Clean-up: a click while a dropping shows its first frame clears the floor, a toilet flushes
// for three seconds, and the pet walks right from the stage's left end.

namespace app {
class frmPeblet;
}

namespace care {

// cmdClean: acts only while a dropping shows its first frame; sets the droppings back a stage.
void cleanUp(app::frmPeblet& s);

// tmrFlush: the swirl's second frame.
void swirlFlush(app::frmPeblet& s);

// tmrFlush2: the swirl's first frame again and one more cycle, or, after four, the end.
void swirlBackOrEndFlush(app::frmPeblet& s);

}  // namespace care
