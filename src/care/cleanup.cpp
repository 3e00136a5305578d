#include "care/cleanup.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "form/text_numbers.h"
#include "pet/droppings.h"

namespace care {

namespace {
constexpr int kFlushCycles = 4;
constexpr int kLeftFacingPetWaitsAt = 3480;
}  // namespace

void cleanUp(app::frmPeblet& s) {
  // Second frames are never tested: while every dropping on the floor shows its second frame, the
  // click finds nothing to clean.
  if (!s.imgPoop1.visible && !s.imgPoop2.visible && !s.imgPoop3.visible) return;
  form::hide({&s.lblClean, &s.lblWantplay, &s.lblWantfood, &s.lblHappy, &s.lblHungry, &s.imgSun,
              &s.imgstage2, &s.imgStage2B});
  s.imgstage2.left = 0;
  s.imgStage2B.left = kLeftFacingPetWaitsAt;
  s.imgFlush.visible = true;
  s.tmrFlush.start();
  pet::hideDroppings(s);
  // Back to the chain's second stage: dropping 1's place stays empty until tmrOnPoop runs again.
  form::stop({&s.tmrOnPoop, &s.tmrPoop, &s.tmrPoop2, &s.tmrOnPoop3, &s.tmrPoop3, &s.tmrOnPoop4,
              &s.tmrPoop4});
  s.tmrOnPoop2.start();
}

void swirlFlush(app::frmPeblet& s) {
  s.imgFlush2.visible = true;
  s.imgFlush.visible = false;
  s.tmrFlush2.start();
  s.tmrFlush.stop();
}

void swirlBackOrEndFlush(app::frmPeblet& s) {
  if (form::leadingNumber(s.lblFlush.caption) != kFlushCycles) {
    s.imgFlush2.visible = false;
    s.imgFlush.visible = true;
    s.tmrFlush.start();
    s.tmrFlush2.stop();
    form::addOne(s.lblFlush.caption);
    return;
  }
  s.imgSun.visible = true;
  // A dropping laid during the flush goes with it.
  pet::hideDroppings(s);
  form::stop({&s.tmrPoop, &s.tmrPoop2, &s.tmrPoop3});
  form::hide({&s.imgFlush, &s.imgFlush2});
  // Whatever else runs, the pet walks right from the stage's left end.
  s.imgStage2B.left = kLeftFacingPetWaitsAt;
  s.imgStage2B.visible = false;
  s.tmrStage2B.stop();
  s.imgstage2.left = 0;
  s.imgstage2.visible = true;
  s.tmrStage2.start();
  form::stop({&s.tmrFlush, &s.tmrFlush2});
  s.lblFlush.caption = "0";
}

}  // namespace care
