#include "pet/illness.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "form/text_numbers.h"
#include "pet/care_buttons.h"
#include "pet/droppings.h"

namespace pet {

namespace {
constexpr int kIllTicksToDeath = 60;

// Death stops only the pet's own life: the walk, the gauges and the droppings. Actions, a card
// game or sleep under way run on, and their ends may bring a walking pet back by the tombstone.
void die(app::frmPeblet& s) {
  hideCareButtons(s);
  form::hide({&s.imgSkull, &s.imgHappybar, &s.imgHungrybar, &s.imgHappy, &s.imgHungry,
              &s.lblHappy, &s.lblHungry, &s.imgstage2, &s.imgStage2B, &s.imgMoon});
  hideDroppings(s);
  form::show({&s.imgTomb, &s.lblDieName, &s.lblBornDied, &s.lblDate, &s.lblDate2, &s.imgSun});
  form::stop({&s.tmrStage2, &s.tmrStage2B, &s.tmrBars, &s.tmrBars2, &s.tmrBars3, &s.tmrOnPoop,
              &s.tmrOnPoop2, &s.tmrOnPoop3, &s.tmrOnPoop4, &s.tmrPoop, &s.tmrPoop2, &s.tmrPoop3,
              &s.tmrPoop4});
}
}  // namespace

void tickIllnessClock(app::frmPeblet& s) {
  if (!s.imgSkull.visible)
    s.lblDie.caption = "0";
  else
    form::addOne(s.lblDie.caption);
  // Equal, not at least: a skull back within 10 s of a death counts on past 60 without a second
  // death until a tick finds the pet well.
  if (form::leadingNumber(s.lblDie.caption) == kIllTicksToDeath) die(s);
}

}  // namespace pet
