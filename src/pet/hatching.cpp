#include "pet/hatching.h"

#include <string>

#include "app/frmPeblet.h"
#include "form/groups.h"
#include "form/text_numbers.h"
#include "pet/care_buttons.h"

namespace pet {

namespace {
using form::hide;
using form::show;
using form::start;
using form::stop;

void hatch(app::frmPeblet& s) {
  // The egg and the countdown row are done with for good.
  s.imgStage1E.visible = true;
  hide({&s.imgStage1B, &s.imgStage1D, &s.lblSecondsLeftNo, &s.lblTime, &s.lblhatchname});
  stop({&s.tmrStage1Move, &s.tmrStage1, &s.tmrStage1bMove, &s.tmrSecondsLeft});

  // The pet's life begins: everything below the stage, the sun and the menu of day and night.
  s.mnuDaytime.enabled = true;
  s.mnuNighttime.enabled = true;
  show({&s.lblAge, &s.lblAgeNo, &s.lblWeight, &s.lblWeightNo, &s.imgHappy, &s.imgHungry,
        &s.imgHappybar, &s.imgHungrybar, &s.lblHappy, &s.lblHungry, &s.imgSun});
  showCareButtons(s);
  start({&s.tmrStage2, &s.tmrAge, &s.tmrBars, &s.tmrBars3, &s.tmrBars2, &s.tmrBeep, &s.tmrOnPoop});
}
}  // namespace

void startGame(app::frmPeblet& s) {
  // Only a box with no character at all is refused: a name of blanks is a name.
  if (s.txtName.text.empty()) {
    s.lblHaveTo.visible = true;
    s.beeper.beep();
    return;
  }
  const std::string name = s.txtName.text;

  // The opening ends wherever it stands and never resumes; only the grass stays.
  s.imgGrass.visible = true;
  hide({&s.imgAlien, &s.imgAlien2, &s.imgShip, &s.imgShip2, &s.imgShip3, &s.imgLater, &s.imgName,
        &s.lblTalk});
  stop({&s.tmrAlien, &s.tmrAlien2, &s.tmrLater, &s.tmrShip});

  // The name takes the name box's place; the countdown row still reads "60".
  s.lblName2.caption = name;
  s.lblName2.visible = true;
  hide({&s.txtName, &s.cmdDone, &s.lblHaveTo});
  show({&s.lblSecondsLeftNo, &s.lblTime, &s.lblEarth, &s.lblTimeNo});
  s.lblhatchname.caption = name + " hatches!";

  s.imgStage1.visible = true;
  start({&s.tmrStage1Move, &s.tmrStage1, &s.tmrSecondsLeft});
}

// The egg rocks between lying wide and standing up.
void wobbleEgg(app::frmPeblet& s) { form::swapFrames(s.imgStage1, s.imgStage1C); }

void crackEgg(app::frmPeblet& s) {
  // Ticks again at 60 s, when all it can still do is show the cracked egg lying wide.
  s.imgStage1.visible = false;
  s.imgStage1C.visible = false;
  s.imgStage1B.visible = true;
  s.tmrStage1Move.stop();
  s.tmrStage1bMove.start();
}

void wobbleCrackedEgg(app::frmPeblet& s) { form::swapFrames(s.imgStage1B, s.imgStage1D); }

void countDownToHatch(app::frmPeblet& s) {
  // The tick that finds " 0" hatches, so the pet comes 61 s after "Start Game".
  const double secondsLeft = form::leadingNumber(s.lblSecondsLeftNo.caption);
  if (secondsLeft > 0)
    s.lblSecondsLeftNo.caption = form::countdownText(secondsLeft - 1);
  else
    hatch(s);
}

}  // namespace pet
