#include "cards/card_table.h"

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "pet/care_buttons.h"

namespace cards {

namespace {
using form::hide;
using form::show;

// Illness is tested first. Only frame A of dropping 1 is looked at, so while it flickers the
// game is refused about every other moment, and droppings 2 and 3 never refuse it.
bool refused(app::frmPeblet& s) {
  if (s.imgSkull.visible) {
    s.lblSick.visible = true;
    return true;
  }
  if (s.imgPoop1.visible) {
    s.lblClean.visible = true;
    return true;
  }
  return false;
}

// The heading and the three cards face down take the pet's place: both walking pictures go.
// The values only read "0": "Play Game" leaves them shown, so an open result keeps its three
// noughts up and its cards turn clicks away until "Yes" or "No".
void replacePetWithFaceDownCards(app::frmPeblet& s) {
  s.lblCard1No.caption = "0";
  s.lblCard2No.caption = "0";
  s.lblCard3No.caption = "0";
  hide({&s.imgstage2, &s.imgStage2B});
  show({&s.imgCard1, &s.imgCard2, &s.imgCard3, &s.lblGame});
}
}  // namespace

void layOutTable(app::frmPeblet& s) {
  s.lblWantplay.visible = false;
  if (refused(s)) return;
  // The droppings chain and the other speech texts go on over the table.
  s.imgSun.visible = false;
  s.tmrBeep.start();
  pet::hideCareButtons(s);
  replacePetWithFaceDownCards(s);
  form::stop({&s.tmrStage2, &s.tmrStage2B});
}

void playAgain(app::frmPeblet& s) {
  if (refused(s)) return;
  // No beeps and no timers: the walk and the schedulers stay as they are, stopped by the pick
  // unless "Daytime" or the end of a care action has started them again since.
  hide({&s.lblAgain, &s.cmdYes, &s.cmdNo, &s.lblWin, &s.lblLose, &s.lblCard1No, &s.lblCard2No,
        &s.lblCard3No});
  replacePetWithFaceDownCards(s);
}

void closeTable(app::frmPeblet& s) {
  // No test at all: also after death, the pet walks again beside the tombstone.
  pet::showCareButtons(s);
  s.imgSun.visible = true;
  hide({&s.imgCard1, &s.imgCard2, &s.imgCard3, &s.lblCard1No, &s.lblCard2No, &s.lblCard3No,
        &s.lblWin, &s.lblLose, &s.cmdYes, &s.cmdNo, &s.lblAgain, &s.lblGame});
  s.imgstage2.left = 0;
  s.imgstage2.visible = true;
  s.tmrStage2.start();
  // Not tmrOnPoop: the chain goes on from dropping 2, and a running countdown keeps its beat.
  s.tmrOnPoop2.start();
}

}  // namespace cards
