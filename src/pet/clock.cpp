#include "pet/clock.h"

#include "app/frmPeblet.h"

namespace pet {

namespace {
// What a tick writes besides the time of day, each text once.
bool birthDateToWrite(const app::frmPeblet& s) { return s.lblDate.caption.empty(); }
bool deathDateToWrite(const app::frmPeblet& s) { return s.imgTomb.visible && s.lblDate2.caption.empty(); }
bool nameToWrite(const app::frmPeblet& s) { return s.lblDieName.caption.empty() && !s.lblName2.caption.empty(); }

// Shown, and above the bottom of the window, below which the clock row lies.
bool inSight(const form::Label& l) { return l.visible && l.top < app::frmPeblet::kClientHeight; }
}  // namespace

void keepClockAndTombstone(app::frmPeblet& s) {
  s.lblTimeNo.caption = s.calendar.timeOfDay();
  // The first tick comes right after start-up, so the pet is "born" the day the program started.
  if (birthDateToWrite(s)) s.lblDate.caption = s.calendar.shortDate();
  // The day of the death, kept when the calendar crosses midnight after it.
  if (deathDateToWrite(s)) s.lblDate2.caption = s.calendar.shortDate();
  // Before "Start Game" the name is empty and nothing is copied; once copied, it stays.
  if (nameToWrite(s)) s.lblDieName.caption = s.lblName2.caption;
}

bool clockTickIsSeen(const app::frmPeblet& s) {
  return inSight(s.lblTimeNo) || (birthDateToWrite(s) && inSight(s.lblDate)) ||
         (deathDateToWrite(s) && inSight(s.lblDate2)) || (nameToWrite(s) && inSight(s.lblDieName));
}

}  // namespace pet
