/*
 * Checks the start screen and the egg through a simulated game with a millisecond clock. An empty
 * name is refused with a warning and a beep, and a given name is copied unchanged into two
 * captions. Clicking cmdDone from any state of the opening leaves the same egg scene and timers.
 * After that the egg's frames swap every half second, the countdown falls each second, and 61 s
 * after the click the egg hatches into the pet's screen with a four-beep alarm.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/game.h"
#include "tests/support/scene_state.h"

namespace {

using peblet_test::Game;
using peblet_test::runningTimers;
using peblet_test::seconds;
using peblet_test::shownControls;
using Names = std::vector<std::string>;

// Between two ticks of the opening, so that no tick of the egg falls on one of the clock's.
constexpr form::Millis kStart = 2345;

// Tests that start a game through here all click at kStart, so their times count from it.
void startGame(Game& g, std::string_view name) {
  g.advanceTo(kStart);
  g.type(name);
  g.click("cmdDone");
}

// The egg's frames that show, joined by "+".
std::string eggShown(const app::frmPeblet& s) {
  // Frames are tried in a fixed order, so two frames showing at once read as, for example,
  // "imgStage1+imgStage1C" and fail the comparison.
  std::string shown;
  for (const form::Image* frame :
       {&s.imgStage1, &s.imgStage1C, &s.imgStage1B, &s.imgStage1D, &s.imgStage1E})
    if (frame->visible) shown += (shown.empty() ? "" : "+") + frame->name;
  return shown;
}

TEST(StartGame, AnEmptyNameIsRefusedWithTheWarningAndABeepOnEveryClick) {
  Game g;
  // Each of the two empty clicks beeps at its own moment, 1000 and 1700 ms, while the opening's
  // pictures and timers stay as they were.
  g.advanceTo(1000);
  g.click("cmdDone");
  g.advanceTo(1700);
  g.click("cmdDone");
  EXPECT_EQ(g.beeper.beeps, (std::vector<form::Millis>{1000, 1700}));
  EXPECT_EQ(shownControls(g.s), (Names{"cmdDone", "imgAlien", "imgGrass", "imgShip", "lblHaveTo",
                                       "lblName", "lblhatchname", "txtName"}));
  EXPECT_EQ(runningTimers(g.s), (Names{"tmrDie", "tmrNight", "tmrAlien", "tmrTime"}));

  // A name given afterwards takes the warning away, without a beep.
  g.type("Bob");
  g.click("cmdDone");
  EXPECT_FALSE(g->lblHaveTo.visible);
  // Still two beeps: the third click, made with a name, sounded none.
  EXPECT_EQ(g.beeper.beeps.size(), 2u);
}

TEST(StartGame, TheNameIsTakenExactlyAsTyped) {
  // A single space, letters outside ASCII and markup-like text must all come back byte for byte,
  // so the name is neither trimmed nor escaped.
  for (const std::string name : {"Bob", " ", "Alexandra", "ÄöüßéèçñØ", "<b>&amp; "}) {
    SCOPED_TRACE(name);
    Game g;
    startGame(g, name);
    EXPECT_EQ(g->lblName2.caption, name);
    EXPECT_TRUE(g->lblName2.visible);
    EXPECT_EQ(g->lblhatchname.caption, name + " hatches!");
    EXPECT_TRUE(g->lblhatchname.visible);
    EXPECT_EQ(g.beeper.beeps.size(), 0u);
  }
}

TEST(StartGame, CutsTheOpeningShortWhateverStateItIsIn) {
  struct Opening {
    const char* state;
    std::function<void(app::frmPeblet&)> reach;
  };
  // Each case forces a state of the opening directly, by showing pictures and starting or stopping
  // timers. The comma operator keeps pairs of steps in one statement.
  const Opening openings[] = {
      {"walk out", [](app::frmPeblet&) {}},
      {"walk back",
       [](app::frmPeblet& s) {
         s.imgAlien.visible = false, s.imgAlien2.visible = true;
         s.tmrAlien.stop(), s.tmrAlien2.start();
       }},
      {"rise, no grass",
       [](app::frmPeblet& s) {
         s.imgAlien.visible = s.imgShip.visible = s.imgGrass.visible = false;
         s.imgShip3.visible = true, s.imgShip3.top = 3400;
         s.tmrAlien.stop(), s.tmrLater.start();
       }},
      {"flight",
       [](app::frmPeblet& s) {
         s.imgAlien.visible = s.imgShip.visible = false;
         s.imgShip3.visible = true;
         s.tmrAlien.stop(), s.tmrShip.start();
       }},
      {"ended: the egg under the banner",
       [](app::frmPeblet& s) {
         s.imgAlien.visible = s.imgShip.visible = false;
         s.imgStage1.visible = s.imgName.visible = true;
         s.tmrAlien.stop();
       }},
      {"every picture and timer of the opening at once",
       [](app::frmPeblet& s) {
         // All the pictures and the label show at once and all four opening timers run, so the
         // click must clear overlapping leftovers.
         for (form::Placed* c : std::initializer_list<form::Placed*>{
                  &s.imgAlien, &s.imgAlien2, &s.imgShip, &s.imgShip2, &s.imgShip3, &s.imgLater,
                  &s.imgName, &s.lblTalk})
           c->visible = true;
         s.imgGrass.visible = false;
         for (form::Timer* t : {&s.tmrAlien, &s.tmrAlien2, &s.tmrLater, &s.tmrShip}) t->start();
       }},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.state);
    Game g;
    opening.reach(g.s);
    startGame(g, "Bob");
    // Whatever the case, the click leaves the same egg scene with none of the opening's pictures.
    EXPECT_EQ(shownControls(g.s),
              (Names{"imgGrass", "imgStage1", "lblEarth", "lblName", "lblName2", "lblSecondsLeftNo",
                     "lblTime", "lblTimeNo", "lblhatchname"}));
    EXPECT_EQ(runningTimers(g.s), (Names{"tmrDie", "tmrNight", "tmrTime", "tmrSecondsLeft",
                                         "tmrStage1Move", "tmrStage1"}));
    // The countdown starts at "60" without the leading space that later values carry, and the egg
    // stands at left 2000.
    EXPECT_EQ(g->lblSecondsLeftNo.caption, "60");
    EXPECT_EQ(g->imgStage1.left, 2000);
  }
}

TEST(Hatching, TheEggAndTheCountdownEveryHalfSecond) {
  Game g;
  startGame(g, "Bob");
  for (int half = 0; half <= 121; ++half) {
    SCOPED_TRACE(half);
    g.advanceTo(kStart + half * 500);
    // 60 swaps of the whole egg, then the cracked one from 30 s. At 60 s the cracked egg's wobble
    // ticks before the crack's second tick, so that tick finds it lying wide and changes nothing.
    const std::string egg = half < 60 ? (half % 2 ? "imgStage1C" : "imgStage1")
                                      : (half % 2 ? "imgStage1D" : "imgStage1B");
    EXPECT_EQ(eggShown(g.s), egg);
    // Half 3 is 1500 ms, which gives " 59". Halves 120 and 121 both give " 0".
    EXPECT_EQ(g->lblSecondsLeftNo.caption, half < 2 ? "60" : " " + std::to_string(60 - half / 2));
    EXPECT_TRUE(g->lblSecondsLeftNo.visible);
    // The whole egg's wobble timer runs until 30 s, and tmrStage1bMove runs from then on for the
    // cracked egg.
    EXPECT_EQ(g->tmrStage1Move.running(), half < 60);
    EXPECT_EQ(g->tmrStage1bMove.running(), half >= 60);
  }
}

TEST(Hatching, EachStepOnItsMillisecond) {
  struct Row {
    form::Millis after;
    const char* egg;
    const char* countdown;
  } rows[] = {
      {499, "imgStage1", "60"},        {500, "imgStage1C", "60"},
      {999, "imgStage1C", "60"},       {1000, "imgStage1", " 59"},
      {29999, "imgStage1C", " 31"},    {30000, "imgStage1B", " 30"},
      {59999, "imgStage1D", " 1"},     {60000, "imgStage1B", " 0"},
      {60499, "imgStage1B", " 0"},     {60500, "imgStage1D", " 0"},
      {60999, "imgStage1D", " 0"},     {61000, "imgStage1E", " 0"},
  };
  Game g;
  startGame(g, "Bob");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.after);
    g.advanceTo(kStart + row.after);
    EXPECT_EQ(eggShown(g.s), row.egg);
    EXPECT_EQ(g->lblSecondsLeftNo.caption, row.countdown);
    // The menu is enabled only from 61000 ms, the same moment that shows imgStage1E.
    EXPECT_EQ(g->mnuDaytime.enabled, row.after >= 61000);
  }
}

TEST(Hatching, TheHatchBringsThePetsLifeAndEndsTheEgg) {
  Game g;
  startGame(g, "Bob");
  g.advanceTo(kStart + seconds(61) - 1);
  EXPECT_FALSE(g->mnuDaytime.enabled);
  EXPECT_FALSE(g->mnuNighttime.enabled);
  EXPECT_FALSE(g->cmdFeed.visible);

  const form::Millis hatch = kStart + seconds(61);
  g.advanceTo(hatch);
  EXPECT_EQ(shownControls(g.s),
            (Names{"cmdCandy", "cmdClean", "cmdFeed", "cmdMed", "cmdPlay", "imgGrass", "imgHappy",
                   "imgHappybar", "imgHungry", "imgHungrybar", "imgStage1E", "imgSun", "lblAge",
                   "lblAgeNo", "lblEarth", "lblHappy", "lblHungry", "lblName", "lblName2",
                   "lblTimeNo", "lblWeight", "lblWeightNo"}));
  EXPECT_EQ(runningTimers(g.s), (Names{"tmrAge", "tmrDie", "tmrBars3", "tmrNight", "tmrBars2",
                                       "tmrOnPoop", "tmrTime", "tmrBars", "tmrBeep", "tmrStage2"}));
  EXPECT_TRUE(g->mnuDaytime.enabled);
  EXPECT_TRUE(g->mnuNighttime.enabled);
  EXPECT_EQ(g->lblAge.caption, "Age");
  EXPECT_EQ(g->lblAgeNo.caption, "0");
  EXPECT_EQ(g->lblWeight.caption, "Weight");
  EXPECT_EQ(g->lblWeightNo.caption, "10lbs");
  EXPECT_EQ(g->imgHappybar.top, 5280);
  EXPECT_EQ(g->imgHungrybar.top, 5280);
  // The hatchling stands at left 2040, 40 to the right of the egg's 2000.
  EXPECT_EQ(g->imgStage1E.left, 2040);

  // The alarm that the hatch starts: four beeps 300 ms apart.
  g.advanceTo(hatch + seconds(3));
  // The start screen sounded nothing, so the beeper holds only the alarm, whose first beep comes
  // 300 ms after the hatch.
  EXPECT_EQ(g.beeper.beeps,
            (std::vector<form::Millis>{hatch + 300, hatch + 600, hatch + 900, hatch + 1200}));
  // The hatch ends the countdown: its timer stops and its label hides.
  EXPECT_FALSE(g->tmrSecondsLeft.running());
  EXPECT_FALSE(g->lblSecondsLeftNo.visible);
}

}  // namespace
