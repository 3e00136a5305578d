#include "pet/clock.h"

#include "app/frmPeblet.h"

namespace pet {

void keepClockAndTombstone(app::frmPeblet& s) {
  s.lblTimeNo.caption = s.calendar.timeOfDay();
  // The first tick comes right after start-up, so the pet is "born" the day the program started.
  if (s.lblDate.caption.empty()) s.lblDate.caption = s.calendar.shortDate();
  // Follows the calendar for as long as the tombstone stands, past midnight too.
  if (s.imgTomb.visible) s.lblDate2.caption = s.calendar.shortDate();
  // Copies the empty name until "Start Game" gives one; never empty after that.
  if (s.lblDieName.caption.empty()) s.lblDieName.caption = s.lblName2.caption;
}

}  // namespace pet
