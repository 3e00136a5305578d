#include "pet/alerts.h"

#include "app/frmPeblet.h"
#include "form/services.h"
#include "form/text_numbers.h"
#include "pet/gauges.h"

namespace pet {

namespace {
void countAlert(app::frmPeblet& s) {
  s.lblBars2.caption = form::decimalText(form::leadingNumber(s.lblBars2.caption) + 1);
}
}  // namespace

void pollAlerts(app::frmPeblet& s) {
  if (s.imgHungrybar.top == kGaugeEmpty) {
    s.sound.play("c:\\foodsound", form::kPlayAsync);
    s.lblWantfood.visible = true;
    countAlert(s);
    s.tmrBars2.stop();
  }
  if (s.imgHappybar.top == kGaugeEmpty) {
    s.lblWantplay.visible = true;
    countAlert(s);
    s.tmrBars2.stop();
  }
  // Exactly 5, never reset: a poll with both gauges empty steps from 4 to 6 and the pet is
  // spared, while a count standing at 5 makes it ill again at every quiet poll.
  if (form::captionNumber(s.lblBars2.caption) == 5) {
    s.imgSkull.visible = true;
    s.tmrBars2.stop();
  }
}

}  // namespace pet
