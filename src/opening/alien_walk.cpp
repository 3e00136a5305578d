#include "opening/alien_walk.h"

#include "app/frmPeblet.h"
#include "form/groups.h"

namespace opening {

namespace {
constexpr int kStep = 100;
constexpr int kTuneAt = 20;  // only the 12th tick finds the alien exactly here
// Turning points, not the ship's place (Left 3600): the walk out steps while Left is below the
// first, so the alien turns at 2320, and the left-facing alien starts back 20 short of that.
constexpr int kWalkOutEnd = 2300;
constexpr int kWalkBackStart = 2300;
constexpr int kWalkBackEnd = 100;  // the walk back steps while Left is above this
}  // namespace

void walkAlienToShip(app::frmPeblet& s) {
  // Tested before the step, so the tick that plays the tune also moves the alien on.
  if (s.imgAlien.left == kTuneAt) s.sound.play("c:\\back", form::kPlayAsync);
  if (s.imgAlien.left < kWalkOutEnd) {
    s.imgAlien.left += kStep;
    return;
  }
  // The right-facing alien stays hidden where it stopped.
  s.imgAlien2.visible = true;
  s.imgAlien.visible = false;
  s.imgAlien2.left = kWalkBackStart;
  s.tmrAlien2.start();
  s.tmrAlien.stop();
}

void walkAlienBack(app::frmPeblet& s) {
  if (s.imgAlien2.left > kWalkBackEnd) {
    s.imgAlien2.left -= kStep;
    return;
  }
  // The stage stays empty until the flaming ship climbs in from below.
  form::hide({&s.imgAlien, &s.imgAlien2, &s.imgShip, &s.imgGrass});
  s.tmrLater.start();
  form::stop({&s.tmrAlien, &s.tmrAlien2});
}

}  // namespace opening
