// The one place where events meet their handlers: each event of the window has at most one.
// Every tick is worth waking the machine for unless its handler says when it is seen.

#include "bindings/bindings.h"

#include "app/frmPeblet.h"
#include "app/start_and_end.h"
#include "cards/card_table.h"
#include "cards/pick.h"
#include "care/candy.h"
#include "care/cleanup.h"
#include "care/feeding.h"
#include "care/medicine.h"
#include "daynight/daytime.h"
#include "daynight/nighttime.h"
#include "daynight/snoring.h"
#include "opening/alien_walk.h"
#include "opening/ship_departure.h"
#include "pet/alarm.h"
#include "pet/alerts.h"
#include "pet/clock.h"
#include "pet/droppings.h"
#include "pet/gauges.h"
#include "pet/growth.h"
#include "pet/hatching.h"
#include "pet/illness.h"
#include "pet/walk.h"

namespace bindings {

namespace {
using app::frmPeblet;
using Handler = void (*)(frmPeblet&);

void on(form::Event& event, frmPeblet& s, Handler handler) {
  event = [&s, handler] { handler(s); };
}
}  // namespace

void bindEvents(frmPeblet& s) {
  // The window.
  on(s.onLoad, s, app::seedRandomNumbers);
  on(s.mnuQuitItem.onClick, s, app::quit);

  // Naming, the egg and the hatch.
  on(s.cmdDone.onClick, s, pet::startGame);
  on(s.tmrStage1Move.onTick, s, pet::wobbleEgg);
  on(s.tmrStage1.onTick, s, pet::crackEgg);
  on(s.tmrStage1bMove.onTick, s, pet::wobbleCrackedEgg);
  on(s.tmrSecondsLeft.onTick, s, pet::countDownToHatch);

  // Walk and growth.
  on(s.tmrStage2.onTick, s, pet::walkRight);
  on(s.tmrStage2B.onTick, s, pet::walkLeft);
  on(s.tmrAge.onTick, s, pet::growOlder);

  // Gauges, alerts and the four-beep alarm.
  on(s.tmrBars.onTick, s, pet::sinkGauges);
  on(s.tmrBars3.onTick, s, pet::startPollerIfHungry);
  on(s.tmrBars2.onTick, s, pet::pollAlerts);
  on(s.tmrBeep.onTick, s, pet::soundAlarm);

  // The clock and the tombstone's texts.
  on(s.tmrTime.onTick, s, pet::keepClockAndTombstone);
  s.tmrTime.tickIsSeen = [&s] { return pet::clockTickIsSeen(s); };

  // Droppings.
  on(s.tmrOnPoop.onTick, s, pet::scheduleDropping1);
  on(s.tmrOnPoop2.onTick, s, pet::scheduleDropping2);
  on(s.tmrOnPoop3.onTick, s, pet::scheduleDropping3);
  on(s.tmrOnPoop4.onTick, s, pet::scheduleDroppingsIllness);
  on(s.tmrPoop2.onTick, s, pet::flickerDropping1);
  on(s.tmrPoop.onTick, s, pet::flickerDropping2);
  on(s.tmrPoop4.onTick, s, pet::flickerDropping3);
  on(s.tmrPoop3.onTick, s, pet::fallIllFromDroppings);

  // Illness and death.
  on(s.tmrDie.onTick, s, pet::tickIllnessClock);

  // The opening.
  on(s.tmrAlien.onTick, s, opening::walkAlienToShip);
  on(s.tmrAlien2.onTick, s, opening::walkAlienBack);
  on(s.tmrLater.onTick, s, opening::raiseShip);
  on(s.tmrShip.onTick, s, opening::flyShipOff);

  // The card game.
  on(s.cmdPlay.onClick, s, cards::layOutTable);
  on(s.cmdYes.onClick, s, cards::playAgain);
  on(s.cmdNo.onClick, s, cards::closeTable);
  on(s.imgCard1.onClick, s, cards::pickCard1);
  on(s.imgCard2.onClick, s, cards::pickCard2);
  on(s.imgCard3.onClick, s, cards::pickCard3);

  // Day and night.
  on(s.mnuNighttime.onClick, s, daynight::goToSleep);
  on(s.tmrSleep.onTick, s, daynight::swapSleepFrames);
  on(s.tmrSleepsound.onTick, s, daynight::playSnore);
  on(s.mnuDaytime.onClick, s, daynight::wakeUp);

  // Care: feeding, medicine, candy and clean-up.
  on(s.cmdFeed.onClick, s, care::startMeal);
  on(s.tmrFood.onTick, s, care::slideFoodIn);
  on(s.tmrEat.onTick, s, care::playEatingSound);
  on(s.tmrFood2.onTick, s, care::takeFirstBite);
  on(s.tmrFood3.onTick, s, care::takeSecondBite);
  on(s.tmrFood4.onTick, s, care::takeThirdBite);
  on(s.tmrFood5.onTick, s, care::slidePlateOut);
  on(s.cmdMed.onClick, s, care::giveMedicine);
  on(s.tmrSpoon.onTick, s, care::takeSpoonAway);
  on(s.tmrSpoon2.onTick, s, care::showSpoonInMouth);
  on(s.tmrSpoon3.onTick, s, care::finishMedicine);
  on(s.cmdCandy.onClick, s, care::giveCandy);
  on(s.tmrCandy.onTick, s, care::finishCandy);
  on(s.cmdClean.onClick, s, care::cleanUp);
  on(s.tmrFlush.onTick, s, care::swirlFlush);
  on(s.tmrFlush2.onTick, s, care::swirlBackOrEndFlush);
}

}  // namespace bindings
