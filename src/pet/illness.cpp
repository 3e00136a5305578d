#include "pet/illness.h"

#include "app/frmPeblet.h"
#include "form/text_numbers.h"
#include "pet/care_buttons.h"

namespace pet {

namespace {
// Death stops only the pet's own life: the walk, the gauges and the droppings. Actions, a card
// game or sleep under way run on, and their ends may bring a walking pet back by the tombstone.
void die(app::frmPeblet& s) {
  hideCareButtons(s);
  s.imgSkull.visible = false;
  for (form::Image* gauge : {&s.imgHappybar, &s.imgHungrybar, &s.imgHappy, &s.imgHungry})
    gauge->visible = false;
  s.lblHappy.visible = false;
  s.lblHungry.visible = false;
  s.imgstage2.visible = false;
  s.imgStage2B.visible = false;
  s.imgMoon.visible = false;
  for (form::Image* dropping :
       {&s.imgPoop1, &s.imgPoop2, &s.imgPoop3, &s.imgPoop1B, &s.imgPoop2B, &s.imgPoop3B})
    dropping->visible = false;

  s.imgTomb.visible = true;
  for (form::Label* text : {&s.lblDieName, &s.lblBornDied, &s.lblDate, &s.lblDate2})
    text->visible = true;
  s.imgSun.visible = true;

  for (form::Timer* t : {&s.tmrStage2, &s.tmrStage2B, &s.tmrBars, &s.tmrBars2, &s.tmrBars3,
                         &s.tmrOnPoop, &s.tmrOnPoop2, &s.tmrOnPoop3, &s.tmrOnPoop4, &s.tmrPoop,
                         &s.tmrPoop2, &s.tmrPoop3, &s.tmrPoop4})
    t->stop();
}
}  // namespace

void tickIllnessClock(app::frmPeblet& s) {
  if (!s.imgSkull.visible)
    s.lblDie.caption = "0";
  else
    s.lblDie.caption = form::decimalText(form::leadingNumber(s.lblDie.caption) + 1);
  // Equal, not at least: a skull back within 10 s of a death counts on past 60 without a second
  // death until a tick finds the pet well.
  if (form::captionNumber(s.lblDie.caption) == 60) die(s);
}

}  // namespace pet
