#include "care/candy.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "form/services.h"
#include "form/text_numbers.h"
#include "pet/care_buttons.h"
#include "pet/gauges.h"

namespace care {

namespace {
constexpr int kPoundsPerCandy = 5;
// Candies given at full happiness are counted in lblCandy; with three counted, the fourth makes
// the pet ill.
constexpr int kCountedCandiesBeforeIllness = 3;

void makeIllFromCandy(app::frmPeblet& s) {
  // Stopped by the click and started again: the pet's next step comes a second from now.
  form::show({&s.imgSun, &s.imgstage2});
  s.tmrStage2.start();
  s.imgSkull.visible = true;
  s.sound.play("c:\\sick", form::kPlayAsync);
  pet::showCareButtons(s);
  s.lblCandy.caption = "0";
}
}  // namespace

void giveCandy(app::frmPeblet& s) {
  // Written back bare: "10lbs" becomes "15".
  s.lblWeightNo.caption =
      form::decimalText(form::leadingNumber(s.lblWeightNo.caption) + kPoundsPerCandy);
  form::hide({&s.lblWantplay, &s.lblHungry, &s.imgSun, &s.imgstage2, &s.imgStage2B});
  pet::hideCareButtons(s);
  s.tmrStage2.stop();

  if (s.imgHappybar.top != pet::kGaugeFull) {
    s.imgCandy.visible = true;
    s.sound.play("c:\\lick", form::kPlayAsync);
    s.tmrCandy.start();
  } else if (form::leadingNumber(s.lblCandy.caption) >= kCountedCandiesBeforeIllness) {
    makeIllFromCandy(s);
  } else {
    // Counted only: the pet, the sun and the buttons stay away until another handler shows them.
    form::addOne(s.lblCandy.caption);
    s.tmrCandy.start();
  }
}

void finishCandy(app::frmPeblet& s) {
  if (!s.imgCandy.visible) return;
  pet::stepTowardsFull(s.imgHappybar);
  s.imgCandy.visible = false;
  pet::showCareButtons(s);
  s.imgSun.visible = true;
  // Both pictures to the left end: the next turn to the left shows the pet there, not at 4080.
  s.imgstage2.left = 0;
  s.imgStage2B.left = 0;
  s.imgstage2.visible = true;
  s.tmrStage2.start();
  s.tmrCandy.stop();
}

}  // namespace care
