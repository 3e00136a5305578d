#include "pet/droppings.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "pet/care_buttons.h"

namespace pet {

namespace {
// The schedulers never stop themselves: each tick starts the same two timers again, and a
// start that finds one running keeps its countdown, so the successor still ticks on its beat.
void schedule(app::frmPeblet& s, form::Timer& flicker, form::Timer& next) {
  showCareButtons(s);
  flicker.start();
  next.start();
}

// Frame A first after both frames were hidden; from then on exactly one of the two shows.
void flicker(app::frmPeblet& s, form::Image& frameA, form::Image& frameB) {
  showCareButtons(s);
  form::swapFrames(frameA, frameB);
}
}  // namespace

void scheduleDropping1(app::frmPeblet& s) { schedule(s, s.tmrPoop2, s.tmrOnPoop2); }
void scheduleDropping2(app::frmPeblet& s) { schedule(s, s.tmrPoop, s.tmrOnPoop3); }
void scheduleDropping3(app::frmPeblet& s) { schedule(s, s.tmrPoop4, s.tmrOnPoop4); }

void scheduleDroppingsIllness(app::frmPeblet& s) {
  showCareButtons(s);
  s.tmrPoop3.start();
}

void flickerDropping1(app::frmPeblet& s) { flicker(s, s.imgPoop1, s.imgPoop1B); }
void flickerDropping2(app::frmPeblet& s) { flicker(s, s.imgPoop2, s.imgPoop2B); }
void flickerDropping3(app::frmPeblet& s) { flicker(s, s.imgPoop3, s.imgPoop3B); }

void fallIllFromDroppings(app::frmPeblet& s) {
  showCareButtons(s);
  s.imgSkull.visible = true;
  s.tmrBeep.start();
  s.tmrPoop3.stop();
}

void hideDroppings(app::frmPeblet& s) {
  form::hide({&s.imgPoop1, &s.imgPoop2, &s.imgPoop3, &s.imgPoop1B, &s.imgPoop2B, &s.imgPoop3B});
}

}  // namespace pet
