#include "pet/walk.h"

#include "app/frmPeblet.h"

namespace pet {

namespace {
constexpr int kStep = 300;
constexpr int kRightTurn = 3360;  // a right leg steps while Left is below this
constexpr int kLeftTurn = 240;    // a left leg steps while Left is above this
constexpr int kRightLegStart = 0;
constexpr int kLeftLegStart = 4080;

// The turn does not step: the other picture shows at the Left it already has, and the walker
// waits hidden at the start of its next leg.
void turn(form::Image& walker, int nextLegStart, form::Timer& walk, form::Image& other,
          form::Timer& otherWalk) {
  other.visible = true;
  walker.visible = false;
  walker.left = nextLegStart;
  otherWalk.start();
  walk.stop();
}
}  // namespace

void walkRight(app::frmPeblet& s) {
  // Tested on every tick: the hatchling goes whenever the first step comes, however late.
  if (s.imgStage1E.visible) {
    s.imgStage1E.visible = false;
    s.imgstage2.visible = true;
  }
  // A step does not show the pet: while both walk timers run it travels on hidden.
  if (s.imgstage2.left < kRightTurn) {
    s.imgstage2.left += kStep;
    return;
  }
  turn(s.imgstage2, kRightLegStart, s.tmrStage2, s.imgStage2B, s.tmrStage2B);
}

void walkLeft(app::frmPeblet& s) {
  if (s.imgStage2B.left > kLeftTurn) {
    // A right-facing pet shown meanwhile by another part of the game goes at the next step.
    s.imgstage2.visible = false;
    s.imgStage2B.left -= kStep;
    return;
  }
  turn(s.imgStage2B, kLeftLegStart, s.tmrStage2B, s.imgstage2, s.tmrStage2);
}

}  // namespace pet
