#include "care/medicine.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "form/services.h"
#include "pet/care_buttons.h"

namespace care {

namespace {
constexpr int kPetReturnsAt = 4080;
}  // namespace

void giveMedicine(app::frmPeblet& s) {
  if (!s.imgSkull.visible) return;
  s.sound.play("c:\\devilmed", form::kPlayAsync);
  form::hide({&s.lblWantplay, &s.lblWantfood, &s.lblSick, &s.lblHungry, &s.imgSun, &s.imgstage2,
              &s.imgStage2B});
  pet::hideCareButtons(s);
  // The walk timers run on, moving their hidden pictures from here.
  s.imgStage2B.left = kPetReturnsAt;
  s.imgstage2.left = 0;
  form::show({&s.imgBottle, &s.imgSpoon, &s.imgSpoon3});
  s.tmrSpoon.start();
}

void takeSpoonAway(app::frmPeblet& s) {
  form::hide({&s.imgSpoon, &s.imgSpoon3});
  s.tmrSpoon2.start();
  s.tmrSpoon.stop();
}

void showSpoonInMouth(app::frmPeblet& s) {
  form::show({&s.imgSpoon2, &s.imgBottle});
  s.tmrSpoon3.start();
}

void finishMedicine(app::frmPeblet& s) {
  pet::showCareButtons(s);
  form::show({&s.imgStage2B, &s.imgSun});
  form::hide({&s.imgSpoon2, &s.imgBottle, &s.imgSkull});
  // Both walks, not only the left one: the hidden right-facing pet walks on unseen.
  form::start({&s.tmrStage2B, &s.tmrStage2});
  // A second click's spoon in the last half second stays: its tmrSpoon never ticks.
  form::stop({&s.tmrSpoon2, &s.tmrSpoon, &s.tmrSpoon3});
}

}  // namespace care
