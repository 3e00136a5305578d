#include "daynight/snoring.h"

#include "app/frmPeblet.h"
#include "form/groups.h"

namespace daynight {

void swapSleepFrames(app::frmPeblet& s) {
  // Only the first tick of a night starts it: a running timer keeps its countdown.
  s.tmrSleepsound.start();
  form::swapFrames(s.imgSleep1, s.imgSleep2);
}

void playSnore(app::frmPeblet& s) { s.sound.play("c:\\sleepsound2", form::kPlayAsync); }

}  // namespace daynight
