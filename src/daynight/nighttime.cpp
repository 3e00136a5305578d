#include "daynight/nighttime.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "pet/care_buttons.h"

namespace daynight {

namespace {
using form::hide;
using form::show;
using form::stop;

void fallAsleep(app::frmPeblet& s) {
  // The whole droppings chain and the gauges pause; "Daytime" starts the chain again from its
  // first stage, so no dropping, alert or illness comes in the night.
  stop({&s.tmrOnPoop, &s.tmrOnPoop2, &s.tmrOnPoop3, &s.tmrOnPoop4, &s.tmrPoop2, &s.tmrPoop,
        &s.tmrPoop4, &s.tmrPoop3});
  stop({&s.tmrBars, &s.tmrBars3, &s.tmrBars2});

  // The pet will wake at the stage's left edge facing right; the left-facing picture keeps its
  // place for the walk's first turn after waking.
  stop({&s.tmrStage2, &s.tmrStage2B});
  hide({&s.imgstage2, &s.imgStage2B, &s.imgGrass, &s.imgSun});
  s.imgstage2.left = 0;
  pet::hideCareButtons(s);

  s.Picture1.backColor = form::kBlack;
  show({&s.imgMoon, &s.imgSleep1});
  s.tmrSleep.start();
}
}  // namespace

void goToSleep(app::frmPeblet& s) {
  // Nothing enables the item again, not even a cure.
  if (s.imgSkull.visible) {
    s.mnuNighttime.enabled = false;
    return;
  }
  if (!s.imgstage2.visible && !s.imgStage2B.visible) return;
  if (s.imgTomb.visible) {
    s.lblClean.visible = true;
    return;
  }
  // Frame A is looked at first, so a dropping on the floor always keeps the pet awake, and the
  // text comes only when every dropping shows its frame B at this instant.
  if (s.imgPoop1.visible || s.imgPoop2.visible || s.imgPoop3.visible) return;
  if (s.imgPoop1B.visible || s.imgPoop2B.visible || s.imgPoop3B.visible) {
    s.lblClean.visible = true;
    return;
  }
  fallAsleep(s);
}

}  // namespace daynight
