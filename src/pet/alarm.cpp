/*
 * Drives tmrBeep's series with lblBeep's caption as the only counter: each tick below four beeps
 * and adds one; the next resets and stops.
 */
#include "pet/alarm.h"

#include "app/frmPeblet.h"
#include "form/text_numbers.h"

namespace pet {

namespace {
constexpr int kBeepsInASeries = 4;
}  // namespace

void soundAlarm(app::frmPeblet& s) {
  if (form::leadingNumber(s.lblBeep.caption) < kBeepsInASeries) {
    s.beeper.beep();
    form::addOne(s.lblBeep.caption);
  } else {
    s.lblBeep.caption = "0";
    s.tmrBeep.stop();
  }
}

}  // namespace pet
