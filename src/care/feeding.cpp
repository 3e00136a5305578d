#include "care/feeding.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "form/services.h"
#include "pet/care_buttons.h"
#include "pet/gauges.h"

namespace care {

namespace {
constexpr int kPetStandsAt = 1200;
constexpr int kFoodOutside = -900;  // only the plate's right-most 195 twips show
constexpr int kFoodStep = 100;
constexpr int kFoodWithinReach = -80;

// One bite: it acts only while the food it eats from shows, else it tests again next tick.
void bite(form::Timer& self, form::Image& eaten, form::Image& remainder, form::Image& petShown,
          form::Image& petHidden, form::Timer& nextBite) {
  if (!eaten.visible) return;
  eaten.visible = false;
  remainder.visible = true;
  petShown.visible = true;
  petHidden.visible = false;
  nextBite.start();
  self.stop();
}

void endMeal(app::frmPeblet& s) {
  pet::showCareButtons(s);
  form::hide({&s.imgStage2C, &s.imgFood4, &s.imgstage2});
  s.imgstage2.left = 0;
  // The next meal slides in from outside; its empty plate is shown where the food stood.
  s.imgFood.left = kFoodOutside;
  s.imgFood4.left = 0;
  s.tmrFood5.stop();
  s.tmrStage2B.start();
  if (pet::stepTowardsFull(s.imgHungrybar)) return;
  // Overfed: four full beeps even when a series is already sounding.
  s.lblBeep.caption = "0";
  s.tmrBeep.start();
  s.imgSkull.visible = true;
}
}  // namespace

void startMeal(app::frmPeblet& s) {
  pet::hideCareButtons(s);
  form::hide({&s.lblWantplay, &s.lblWantfood});
  form::stop({&s.tmrStage2, &s.tmrStage2B});
  s.imgstage2.visible = false;
  s.imgstage2.left = 0;
  s.imgStage2B.left = kPetStandsAt;
  s.imgStage2B.visible = true;
  s.imgFood.left = kFoodOutside;
  s.imgFood.visible = true;
  s.tmrFood.start();
}

void slideFoodIn(app::frmPeblet& s) {
  // A start that finds it running keeps its countdown.
  s.tmrEat.start();
  if (s.imgFood.left < 0) {
    s.imgstage2.visible = false;
    s.imgFood.left += kFoodStep;
    return;
  }
  // The right-facing pet lies under the food until the first bite.
  s.imgStage2C.visible = false;
  s.imgstage2.visible = true;
  s.tmrFood2.start();
  s.tmrFood.stop();
}

void playEatingSound(app::frmPeblet& s) {
  // Waits for the food on every tick; after overlapping meals it may come late or not at all.
  if (s.imgFood.left <= kFoodWithinReach) return;
  s.sound.play("c:\\eat", form::kPlayAsync);
  s.tmrEat.stop();
}

void takeFirstBite(app::frmPeblet& s) {
  bite(s.tmrFood2, s.imgFood, s.imgFood2, s.imgStage2C, s.imgstage2, s.tmrFood3);
}

void takeSecondBite(app::frmPeblet& s) {
  bite(s.tmrFood3, s.imgFood2, s.imgFood3, s.imgStage2B, s.imgStage2C, s.tmrFood4);
}

void takeThirdBite(app::frmPeblet& s) {
  bite(s.tmrFood4, s.imgFood3, s.imgFood4, s.imgStage2C, s.imgstage2, s.tmrFood5);
}

void slidePlateOut(app::frmPeblet& s) {
  if (s.imgFood4.left <= kFoodOutside) {
    endMeal(s);
    return;
  }
  s.imgStage2B.visible = true;
  s.imgstage2.left = 0;
  s.imgstage2.visible = false;
  s.imgFood4.left -= kFoodStep;
}

}  // namespace care
