#include "pet/alerts.h"

#include "app/frmPeblet.h"
#include "form/services.h"
#include "form/text_numbers.h"
#include "pet/gauges.h"

namespace pet {

namespace {
constexpr int kAlertsToNeglectIllness = 5;
}  // namespace

void pollAlerts(app::frmPeblet& s) {
  if (s.imgHungrybar.top == kGaugeEmpty) {
    s.sound.play("c:\\foodsound", form::kPlayAsync);
    s.lblWantfood.visible = true;
    form::addOne(s.lblBars2.caption);
    s.tmrBars2.stop();
  }
  if (s.imgHappybar.top == kGaugeEmpty) {
    s.lblWantplay.visible = true;
    form::addOne(s.lblBars2.caption);
    s.tmrBars2.stop();
  }
  // Exactly 5, never reset: a poll with both gauges empty steps from 4 to 6 and the pet is
  // spared, while a count standing at 5 makes it ill again at every quiet poll.
  if (form::leadingNumber(s.lblBars2.caption) == kAlertsToNeglectIllness) {
    s.imgSkull.visible = true;
    s.tmrBars2.stop();
  }
}

void startPollerIfHungry(app::frmPeblet& s) {
  if (s.imgHungrybar.top == kGaugeEmpty) s.tmrBars2.start();
}

}  // namespace pet
