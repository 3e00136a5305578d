#pragma once

namespace app {
class frmPeblet;
}

namespace pet {

// The five care buttons ("Feed", "Candy", "Give Medicine", "Clean Up", "Play Game") are
// always shown or hidden together.
void showCareButtons(app::frmPeblet& s);
void hideCareButtons(app::frmPeblet& s);

}  // namespace pet
