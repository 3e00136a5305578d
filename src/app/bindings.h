#pragma once

namespace app {
class frmPeblet;

// Binds every handled event of the window and its controls to its handler.
void bindEvents(frmPeblet& s);
}  // namespace app
