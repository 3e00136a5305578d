#include "pet/hatching.h"

#include <initializer_list>
#include <string>

#include "app/frmPeblet.h"
#include "form/text_numbers.h"

namespace pet {

namespace {
void setVisible(std::initializer_list<form::Placed*> controls, bool visible) {
  for (form::Placed* c : controls) c->visible = visible;
}

void setRunning(std::initializer_list<form::Timer*> timers, bool running) {
  for (form::Timer* t : timers) {
    if (running)
      t->start();
    else
      t->stop();
  }
}

// One frame of a rocking pair: whichever lies wide stands up, otherwise it lies down again.
void rock(form::Image& lying, form::Image& upright) {
  if (lying.visible) {
    upright.visible = true;
    lying.visible = false;
  } else {
    lying.visible = true;
    upright.visible = false;
  }
}

void hatch(app::frmPeblet& s) {
  // The egg and the countdown row are done with for good.
  s.imgStage1E.visible = true;
  setVisible({&s.imgStage1B, &s.imgStage1D, &s.lblSecondsLeftNo, &s.lblTime, &s.lblhatchname}, false);
  setRunning({&s.tmrStage1Move, &s.tmrStage1, &s.tmrStage1bMove, &s.tmrSecondsLeft}, false);

  // The pet's life begins: everything below the stage, the sun and the menu of day and night.
  s.mnuDaytime.enabled = true;
  s.mnuNighttime.enabled = true;
  setVisible({&s.lblAge, &s.lblAgeNo, &s.lblWeight, &s.lblWeightNo, &s.imgHappy, &s.imgHungry,
              &s.imgHappybar, &s.imgHungrybar, &s.lblHappy, &s.lblHungry, &s.cmdFeed,
              &s.cmdCandy, &s.cmdMed, &s.cmdClean, &s.cmdPlay, &s.imgSun},
             true);
  setRunning({&s.tmrStage2, &s.tmrAge, &s.tmrBars, &s.tmrBars3, &s.tmrBars2, &s.tmrBeep,
              &s.tmrOnPoop},
             true);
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
  setVisible({&s.imgAlien, &s.imgAlien2, &s.imgShip, &s.imgShip2, &s.imgShip3, &s.imgLater,
              &s.imgName, &s.lblTalk},
             false);
  setRunning({&s.tmrAlien, &s.tmrAlien2, &s.tmrLater, &s.tmrShip}, false);

  // The name takes the name box's place; the countdown row still reads "60".
  s.lblName2.caption = name;
  s.lblName2.visible = true;
  setVisible({&s.txtName, &s.cmdDone, &s.lblHaveTo}, false);
  setVisible({&s.lblSecondsLeftNo, &s.lblTime, &s.lblEarth, &s.lblTimeNo}, true);
  s.lblhatchname.caption = name + " hatches!";

  s.imgStage1.visible = true;
  setRunning({&s.tmrStage1Move, &s.tmrStage1, &s.tmrSecondsLeft}, true);
}

void wobbleEgg(app::frmPeblet& s) { rock(s.imgStage1, s.imgStage1C); }

void crackEgg(app::frmPeblet& s) {
  // Ticks again at 60 s, when all it can still do is show the cracked egg lying wide.
  s.imgStage1.visible = false;
  s.imgStage1C.visible = false;
  s.imgStage1B.visible = true;
  s.tmrStage1Move.stop();
  s.tmrStage1bMove.start();
}

void wobbleCrackedEgg(app::frmPeblet& s) { rock(s.imgStage1B, s.imgStage1D); }

void countDownToHatch(app::frmPeblet& s) {
  // The tick that finds " 0" hatches, so the pet comes 61 s after "Start Game".
  const double secondsLeft = form::leadingNumber(s.lblSecondsLeftNo.caption);
  if (secondsLeft > 0)
    s.lblSecondsLeftNo.caption = form::countdownText(secondsLeft - 1);
  else
    hatch(s);
}

}  // namespace pet
