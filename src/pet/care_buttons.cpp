#include "pet/care_buttons.h"

#include "app/frmPeblet.h"

namespace pet {

namespace {
void setCareButtonsVisible(app::frmPeblet& s, bool visible) {
  for (form::CommandButton* b : {&s.cmdFeed, &s.cmdCandy, &s.cmdMed, &s.cmdClean, &s.cmdPlay})
    b->visible = visible;
}
}  // namespace

void showCareButtons(app::frmPeblet& s) { setCareButtonsVisible(s, true); }
void hideCareButtons(app::frmPeblet& s) { setCareButtonsVisible(s, false); }

}  // namespace pet
