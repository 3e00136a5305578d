#include "pet/alarm.h"

#include "app/frmPeblet.h"
#include "form/text_numbers.h"

namespace pet {

void soundAlarm(app::frmPeblet& s) {
  const double beeps = form::leadingNumber(s.lblBeep.caption);
  if (beeps < 4) {
    s.beeper.beep();
    s.lblBeep.caption = form::decimalText(beeps + 1);
  } else {
    s.lblBeep.caption = "0";
    s.tmrBeep.stop();
  }
}

}  // namespace pet
