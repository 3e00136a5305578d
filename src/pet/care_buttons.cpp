/*
 * Shows or hides the five care buttons as one group, with the same list of buttons in both.
 */
#include "pet/care_buttons.h"

#include "app/frmPeblet.h"
#include "form/groups.h"

namespace pet {

void showCareButtons(app::frmPeblet& s) {
  form::show({&s.cmdFeed, &s.cmdCandy, &s.cmdMed, &s.cmdClean, &s.cmdPlay});
}

void hideCareButtons(app::frmPeblet& s) {
  form::hide({&s.cmdFeed, &s.cmdCandy, &s.cmdMed, &s.cmdClean, &s.cmdPlay});
}

}  // namespace pet
