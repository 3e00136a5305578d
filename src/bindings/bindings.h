#pragma once

namespace app {
class frmPeblet;
}

namespace bindings {
// Binds every handled event of the window and its controls to its handler. Whoever builds the
// scene binds it, before its Load.
void bindEvents(app::frmPeblet& s);
}  // namespace bindings
