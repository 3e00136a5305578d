/*
 * Bodies of the Load and Quit handlers that bindEvents binds.
 */
#include "app/start_and_end.h"

#include "app/frmPeblet.h"

namespace app {

void seedRandomNumbers(frmPeblet& s) { s.random.seedFromClock(); }

void quit(frmPeblet& s) { s.endProgram(); }

}  // namespace app
