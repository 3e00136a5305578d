#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/beeps.h"
#include "tests/support/scene_state.h"
#include "tests/support/shown_pictures.h"

namespace {

using form::Millis;
using peblet_test::beepsBetween;
using peblet_test::careButtonsShown;
using peblet_test::Game;
using peblet_test::nameAndHatch;
using peblet_test::petPicturesShown;
using peblet_test::runningNames;
using peblet_test::seconds;
using peblet_test::seriesFrom;
using peblet_test::shownAt;

std::string food(const app::frmPeblet& s) {
  return shownAt({&s.imgFood, &s.imgFood2, &s.imgFood3, &s.imgFood4});
}

std::string mealTimers(const app::frmPeblet& s) {
  return runningNames({&s.tmrEat, &s.tmrFood, &s.tmrFood2, &s.tmrFood3, &s.tmrFood4, &s.tmrFood5,
                       &s.tmrStage2B, &s.tmrStage2});
}

TEST(Meal, UndisturbedFromTheClickToTheWalksRestart) {
  Game g;
  const Millis h = nameAndHatch(g);
  // Walking right at 900; the alerts of the empty gauges have spoken, two refusals still show.
  const Millis click = h + seconds(20);
  g.advanceTo(click);
  ASSERT_EQ(petPicturesShown(g.s), "imgstage2@900");
  ASSERT_TRUE(g->lblWantfood.visible && g->lblWantplay.visible);
  g->lblSick.visible = g->lblClean.visible = true;
  g.click("cmdFeed");

  struct Row {
    Millis after;
    const char* food;
    const char* pet;
    const char* timers;
    int eats;
    bool buttons;
    int hunger;
  } rows[] = {
      {0, "imgFood@-900", "imgStage2B@1200", "tmrFood", 0, false, 5280},
      {200, "imgFood@-800", "imgStage2B@1200", "tmrEat tmrFood", 0, false, 5280},
      {1800, "imgFood@0", "imgStage2B@1200", "tmrEat tmrFood", 0, false, 5280},
      {2000, "imgFood@0", "imgstage2@0 imgStage2B@1200", "tmrEat tmrFood2", 0, false, 5280},
      {2500, "imgFood2@0", "imgStage2C@1200 imgStage2B@1200", "tmrEat tmrFood3", 0, false, 5280},
      {3000, "imgFood3@0", "imgStage2B@1200", "tmrEat tmrFood4", 0, false, 5280},
      {3199, "imgFood3@0", "imgStage2B@1200", "tmrEat tmrFood4", 0, false, 5280},
      {3200, "imgFood3@0", "imgStage2B@1200", "tmrFood4", 1, false, 5280},
      {3500, "imgFood4@0", "imgStage2C@1200 imgStage2B@1200", "tmrFood5", 1, false, 5280},
      {3700, "imgFood4@-100", "imgStage2C@1200 imgStage2B@1200", "tmrFood5", 1, false, 5280},
      {5300, "imgFood4@-900", "imgStage2C@1200 imgStage2B@1200", "tmrFood5", 1, false, 5280},
      {5500, "", "imgStage2B@1200", "tmrStage2B", 1, true, 5040},
      // The walk goes on leftwards from where the pet stood and turns 5 s after the end.
      {6500, "", "imgStage2B@900", "tmrStage2B", 1, true, 5040},
      {9500, "", "imgStage2B@0", "tmrStage2B", 1, true, 5040},
      {10500, "", "imgstage2@0", "tmrStage2", 1, true, 5040},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    g.advanceTo(click + r.after);
    EXPECT_EQ(food(g.s), r.food);
    EXPECT_EQ(petPicturesShown(g.s), r.pet);
    EXPECT_EQ(mealTimers(g.s), r.timers);
    EXPECT_EQ(g.sound.count("c:\\eat"), r.eats);
    EXPECT_EQ(careButtonsShown(g.s), r.buttons);
    EXPECT_EQ(g->imgHungrybar.top, r.hunger);
    EXPECT_FALSE(g->lblWantfood.visible || g->lblWantplay.visible);
    EXPECT_TRUE(g->lblSick.visible && g->lblClean.visible);
  }
  ASSERT_EQ(g.sound.count("c:\\eat"), 1);
  const auto& eat = g.sound.played.back();
  EXPECT_EQ(eat.at, click + 3200);
  EXPECT_EQ(eat.flags, form::kPlayAsync);
  // Idle again, ready for the next meal.
  EXPECT_EQ(g->imgFood.left, -900);
  EXPECT_EQ(g->imgFood4.left, 0);
  EXPECT_EQ(g->imgstage2.left, 0);
  EXPECT_FALSE(g->imgSkull.visible);
}

TEST(Meal, FourMealsFillTheEmptyGaugeAndTheFifthOverfeeds) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(20));
  const int hungerAfter[] = {5040, 4800, 4560, 4320, 4320};
  for (int meal = 0; meal < 5; ++meal) {
    SCOPED_TRACE(meal + 1);
    const Millis click = g.now();
    g.click("cmdFeed");
    g.advanceTo(click + 5500);
    EXPECT_EQ(g->imgHungrybar.top, hungerAfter[meal]);
    EXPECT_EQ(g->imgSkull.visible, meal == 4);
  }
  // Overfed: four beeps from the end of the fifth meal, the marker left at the top.
  const Millis end = g.now();
  EXPECT_EQ(g->lblBeep.caption, "0");
  EXPECT_TRUE(g->tmrBeep.running());
  g.advanceTo(end + seconds(2));
  EXPECT_EQ(beepsBetween(g, h + seconds(2), end + seconds(2)), seriesFrom(end));
  EXPECT_EQ(g->imgHungrybar.top, 4320);
  EXPECT_TRUE(g->tmrStage2B.running());
}

TEST(Meal, OverfeedingInTheMiddleOfABeepSeriesStartsItsCountAgain) {
  Game g;
  const Millis h = nameAndHatch(g);
  const Millis click = h + seconds(20);
  g.advanceTo(click);
  g->imgHungrybar.top = 4320;
  g.click("cmdFeed");
  const Millis end = click + 5500;
  // A series started 750 ms before the end, as the minute tick of the gauges starts it.
  g.advanceTo(end - 750);
  g->tmrBeep.start();
  g.advanceTo(end);
  EXPECT_EQ(g->lblBeep.caption, "0");
  g.advanceTo(end + seconds(3));
  // Two beeps of the old series, then four full ones.
  const std::vector<Millis> beeps = {end - 450, end - 150,  end + 150,
                                     end + 450, end + 750, end + 1050};
  EXPECT_EQ(beepsBetween(g, end - 750, end + seconds(3)), beeps);
  EXPECT_FALSE(g->tmrBeep.running());
}

TEST(Meal, OverfeedingAnIllPetKeepsTheIllnessClockCounting) {
  Game g;
  const Millis h = nameAndHatch(g);  // 61 s after start-up; tmrDie ticks on the whole 10 s
  g->imgSkull.visible = true;
  g.advanceTo(h + seconds(20));  // 81 s: the ticks at 70 and 80 s have counted
  ASSERT_EQ(g->lblDie.caption, "2");
  g->imgHungrybar.top = 4320;
  g.click("cmdFeed");
  g.advanceTo(g.now() + 5500);
  EXPECT_TRUE(g->imgSkull.visible);
  g.advanceTo(h + seconds(29));  // 90 s
  EXPECT_EQ(g->lblDie.caption, "3");
  EXPECT_EQ(beepsBetween(g, h + seconds(25), h + seconds(29)), seriesFrom(h + seconds(25.5)));
}

TEST(Meal, ASecondClickInTheMiddleOfTheMeal) {
  struct Case {
    const char* when;
    Millis secondClick;  // after the first
    std::vector<Millis> ends;
    int hunger;
    int eats;
    const char* timersLeftRunning;  // of the meal's, after the last end
  } cases[] = {
      // The food had advanced 500 twips: the one meal ends 1000 ms later.
      {"during the slide-in", 1000, {6500}, 5040, 1, ""},
      // The first bite takes the new food while it slides; its unseen slide-in leaves the first
      // bite waiting for food, and the sound never finds the food at Left 0.
      {"between the slide-in and the first bite", 2200, {5500}, 5040, 0,
       "tmrEat tmrFood2"},
      // A second meal beside the first: two ends, two steps.
      {"after the first bite", 2700, {5500, 8200}, 4800, 0, "tmrEat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Game g;
    const Millis h = nameAndHatch(g);
    std::vector<Millis> ends;
    g->tmrFood5.onTick = [&, tick = g->tmrFood5.onTick] {
      tick();
      if (!g->tmrFood5.running()) ends.push_back(g.now());
    };
    const Millis click = h + seconds(20);
    g.advanceTo(click);
    g.click("cmdFeed");
    g.advanceTo(click + c.secondClick);
    g->cmdFeed.visible = true;  // as a droppings tick shows the care buttons again
    g.click("cmdFeed");
    EXPECT_EQ(shownAt({&g->imgFood}), "imgFood@-900");
    g.advanceTo(click + seconds(12));
    std::vector<Millis> expectedEnds;
    for (Millis e : c.ends) expectedEnds.push_back(click + e);
    EXPECT_EQ(ends, expectedEnds);
    EXPECT_EQ(g->imgHungrybar.top, c.hunger);
    EXPECT_EQ(g.sound.count("c:\\eat"), c.eats);
    EXPECT_EQ(runningNames({&g->tmrEat, &g->tmrFood, &g->tmrFood2, &g->tmrFood3, &g->tmrFood4,
                            &g->tmrFood5}),
              c.timersLeftRunning);
    EXPECT_EQ(food(g.s), "");
  }
}

TEST(Meal, RightAfterTheHatchTheHatchlingStaysUntilTheWalkNextTurnsRight) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + 500);
  g.click("cmdFeed");
  struct Row {
    Millis after;  // the hatch
    bool hatchling;
    const char* pet;
  } rows[] = {
      {6000, true, "imgStage2B@1200"},  // the meal's end
      {10000, true, "imgStage2B@0"},
      {11000, true, "imgstage2@0"},  // the turn starts tmrStage2, stopped by the click
      {11999, true, "imgstage2@0"},
      {12000, false, "imgstage2@300"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    g.advanceTo(h + r.after);
    EXPECT_EQ(g->imgStage1E.visible, r.hatchling);
    EXPECT_EQ(petPicturesShown(g.s), r.pet);
  }
}

TEST(Meal, UnderWayAtDeathItRunsOnAndBringsThePetBackBesideTheTombstone) {
  struct Case {
    int hungerBefore;
    int hungerAfter;
    bool illAgain;
  } cases[] = {{5280, 5040, false}, {4320, 4320, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hungerBefore);
    Game g;
    ASSERT_EQ(nameAndHatch(g), seconds(61));
    g.advanceTo(68'300);
    g->imgHungrybar.top = c.hungerBefore;
    g.click("cmdFeed");
    // Ill for 59 ticks: the tick at 70 s kills the pet while the food slides in.
    g->imgSkull.visible = true;
    g->lblDie.caption = "59";
    g.advanceTo(seconds(70));
    ASSERT_TRUE(g->imgTomb.visible);
    EXPECT_FALSE(careButtonsShown(g.s));
    EXPECT_EQ(petPicturesShown(g.s), "");
    EXPECT_EQ(food(g.s), "imgFood@-100");
    g.advanceTo(71'300);  // the second bite shows the standing pet again
    EXPECT_EQ(petPicturesShown(g.s), "imgStage2B@1200");
    g.advanceTo(73'800);  // the end
    EXPECT_TRUE(careButtonsShown(g.s));
    EXPECT_TRUE(g->tmrStage2B.running());
    EXPECT_EQ(g->imgHungrybar.top, c.hungerAfter);
    EXPECT_FALSE(g->imgHungrybar.visible);
    EXPECT_EQ(g->imgSkull.visible, c.illAgain);
    g.advanceTo(74'800);
    EXPECT_EQ(petPicturesShown(g.s), "imgStage2B@900");
    EXPECT_TRUE(g->imgTomb.visible);
    g.advanceTo(seconds(76));
    EXPECT_EQ(beepsBetween(g, 73'800, seconds(76)),
              c.illAgain ? seriesFrom(73'800) : std::vector<Millis>{});
  }
}

}  // namespace
