#pragma once

namespace app {
class frmPeblet;
}

namespace bindings {
// Binds every handled event of the window and its controls to its handler, and tells each timer
// when its tick is seen, so that the machine sleeps through the others. Whoever builds the
// scene binds it, before its Load.
void bindEvents(app::frmPeblet& s);
}  // namespace bindings
