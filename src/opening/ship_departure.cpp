#include "opening/ship_departure.h"

#include "app/frmPeblet.h"
#include "form/groups.h"

namespace opening {

namespace {
constexpr int kRiseStep = 200;
constexpr int kRiseEnd = 1080;     // the ship rises while Top is above this, so stops at 1000
constexpr int kFlightStep = 100;   // up and left alike
constexpr int kFlightEnd = -2000;  // wholly above the stage
}  // namespace

void raiseShip(app::frmPeblet& s) {
  // Shown on every tick; it enters the stage's bottom edge only on the 8th.
  s.imgShip3.visible = true;
  if (s.imgShip3.top > kRiseEnd) {
    s.imgShip3.top -= kRiseStep;
    return;
  }
  s.imgGrass.visible = true;
  s.tmrShip.start();
  s.tmrLater.stop();
}

void flyShipOff(app::frmPeblet& s) {
  if (s.imgShip3.top > kFlightEnd) {
    s.imgShip3.top -= kFlightStep;
    s.imgShip3.left -= kFlightStep;
    return;
  }
  s.imgShip3.visible = false;
  form::show({&s.imgStage1, &s.imgName});
  s.tmrShip.stop();
}

}  // namespace opening
