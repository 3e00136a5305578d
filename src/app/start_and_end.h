#pragma once

namespace app {
class frmPeblet;

// The window's Load: seeds the random numbers from the clock, nothing else.
void seedRandomNumbers(frmPeblet& s);

// "Quit": the program ends at once, nothing asked or saved.
void quit(frmPeblet& s);
}  // namespace app
