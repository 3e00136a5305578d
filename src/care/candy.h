#pragma once
// Candy: five pounds more on every click; below full happiness the pet licks a lollipop for a
// second and the gauge rises a step; at full happiness the fourth such candy makes it ill.

namespace app {
class frmPeblet;
}

namespace care {

// cmdCandy: no test of its own; ill or well, the weight rises and one of three branches follows.
void giveCandy(app::frmPeblet& s);

// tmrCandy: ends a shown candy; runs idle while no candy shows.
void finishCandy(app::frmPeblet& s);

}  // namespace care
