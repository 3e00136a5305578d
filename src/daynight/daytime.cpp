#include "daynight/daytime.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "pet/care_buttons.h"

namespace daynight {

namespace {
using form::hide;
using form::start;
using form::stop;

// Timers already running keep their countdown, so for an awake pet this restarts only what had
// been stopped.
void bringTheDayBack(app::frmPeblet& s) {
  s.imgGrass.visible = true;
  start({&s.tmrOnPoop, &s.tmrBars});
  pet::showCareButtons(s);

  // A snore already playing is not cut short.
  stop({&s.tmrSleepsound, &s.tmrSleep});
  hide({&s.imgSleep1, &s.imgSleep2});
  s.Picture1.backColor = form::kWhite;

  // The right-facing pet shows wherever it stands: 0 after a night.
  s.tmrStage2.start();
  s.imgstage2.visible = true;
  s.imgMoon.visible = false;
  s.imgSun.visible = true;
}
}  // namespace

void wakeUp(app::frmPeblet& s) {
  // Two blocks, each on its own test as it stood at the command: neither block writes what the
  // other reads. Only the first one sets the alert poller going again.
  if (!s.imgstage2.visible && !s.imgTomb.visible) {
    bringTheDayBack(s);
    start({&s.tmrBars3, &s.tmrBars2});
  }
  if (!s.imgStage2B.visible && !s.imgTomb.visible) bringTheDayBack(s);
}

}  // namespace daynight
