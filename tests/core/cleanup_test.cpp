#include <gtest/gtest.h>

#include <string>

#include "tests/support/scene_state.h"
#include "tests/support/shown_pictures.h"

namespace {

using form::Millis;
using peblet_test::careButtonsShown;
using peblet_test::Game;
using peblet_test::nameAndHatch;
using peblet_test::petPicturesShown;
using peblet_test::runningNames;
using peblet_test::runningTimers;
using peblet_test::seconds;
using peblet_test::shownControls;
using peblet_test::shownNames;

// Left alone from the hatch, the droppings flicker in step: first frames show from each quarter
// past and quarter to the second, second frames from the whole and the half.

std::string flush(const app::frmPeblet& s) { return shownNames({&s.imgFlush, &s.imgFlush2}); }

std::string droppings(const app::frmPeblet& s) {
  return shownNames({&s.imgPoop1, &s.imgPoop2, &s.imgPoop3, &s.imgPoop1B, &s.imgPoop2B,
                     &s.imgPoop3B});
}

std::string droppingsTimers(const app::frmPeblet& s) {
  return runningNames({&s.tmrOnPoop, &s.tmrOnPoop2, &s.tmrOnPoop3, &s.tmrOnPoop4, &s.tmrPoop2,
                       &s.tmrPoop, &s.tmrPoop4, &s.tmrPoop3});
}

TEST(CleanUp, DoesNothingWithoutADroppingShowingItsFirstFrame) {
  struct Case {
    const char* floor;
    Millis click;       // after the hatch
    Millis cleansAt;    // after the hatch; 0 for not at all
  } cases[] = {
      {"no dropping", 30'000, 0},
      {"dropping 1 in its second frame", 60'600, 60'800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    Game g;
    const Millis h = nameAndHatch(g);
    g.advanceTo(h + c.click);
    const auto shown = shownControls(g.s);
    const auto running = runningTimers(g.s);
    g.click("cmdClean");
    EXPECT_EQ(shownControls(g.s), shown);
    EXPECT_EQ(runningTimers(g.s), running);
    if (c.cleansAt == 0) continue;
    g.advanceTo(h + c.cleansAt);
    g.click("cmdClean");
    EXPECT_EQ(flush(g.s), "imgFlush");
    EXPECT_EQ(droppings(g.s), "");
  }
}

TEST(CleanUp, TheFlushFromTheClickToThePetWalkingRightFromTheLeftEnd) {
  Game g;
  const Millis h = nameAndHatch(g);
  // Three droppings lie; the pet walks right, ill; every speech text and gauge caption shows.
  const Millis click = h + 185'300;
  g.advanceTo(click);
  ASSERT_EQ(droppings(g.s), "imgPoop1 imgPoop2 imgPoop3");
  ASSERT_EQ(petPicturesShown(g.s), "imgstage2@1800");
  g->imgSkull.visible = true;
  g->lblClean.visible = true;
  const auto texts = [&] {
    return shownNames({&g->lblClean, &g->lblWantplay, &g->lblWantfood, &g->lblHappy,
                       &g->lblHungry});
  };
  ASSERT_EQ(texts(), "lblClean lblWantplay lblWantfood lblHappy lblHungry");
  g.click("cmdClean");
  EXPECT_EQ(droppingsTimers(g.s), "tmrOnPoop2");

  struct Row {
    Millis after;
    const char* frame;
    const char* cycles;
  } rows[] = {
      {0, "imgFlush", "0"},     {299, "imgFlush", "0"},   {300, "imgFlush2", "0"},
      {600, "imgFlush", "1"},   {900, "imgFlush2", "1"},  {1200, "imgFlush", "2"},
      {1500, "imgFlush2", "2"}, {1800, "imgFlush", "3"},  {2100, "imgFlush2", "3"},
      {2400, "imgFlush", "4"},  {2700, "imgFlush2", "4"}, {2999, "imgFlush2", "4"},
      {3000, "", "0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    g.advanceTo(click + r.after);
    EXPECT_EQ(flush(g.s), r.frame);
    EXPECT_EQ(g->lblFlush.caption, r.cycles);
    const bool ended = r.after == 3000;
    EXPECT_EQ(petPicturesShown(g.s), ended ? "imgstage2@0" : "");
    EXPECT_EQ(g->imgSun.visible, ended);
    EXPECT_TRUE(careButtonsShown(g.s));
    EXPECT_EQ(droppings(g.s), "");
    EXPECT_EQ(texts(), "");
    EXPECT_TRUE(g->imgSkull.visible);
  }
  EXPECT_EQ(runningNames({&g->tmrFlush, &g->tmrFlush2, &g->tmrStage2B, &g->tmrStage2}),
            "tmrStage2");
  EXPECT_EQ(g->imgStage2B.left, 3480);
}

TEST(CleanUp, ThePetsFirstStepAfterTheFlush) {
  struct Case {
    const char* walkAtClick;
    Millis click;      // after the hatch
    Millis firstStep;  // after the end
  } cases[] = {
      {"right", 185'300, 700},  // its timer ran on and keeps its beat
      {"left", 195'300, 1000},  // the end stops the left walk and starts the right one afresh
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.walkAtClick);
    Game g;
    const Millis h = nameAndHatch(g);
    g.advanceTo(h + c.click);
    g.click("cmdClean");
    for (Millis during = 0; during < 3000; during += 100) {
      g.advanceTo(h + c.click + during);
      EXPECT_EQ(petPicturesShown(g.s), "") << during;
    }
    const Millis end = h + c.click + 3000;
    g.advanceTo(end + c.firstStep - 1);
    EXPECT_EQ(petPicturesShown(g.s), "imgstage2@0");
    g.advanceTo(end + c.firstStep);
    EXPECT_EQ(petPicturesShown(g.s), "imgstage2@300");
    EXPECT_EQ(runningNames({&g->tmrStage2B, &g->tmrStage2}), "tmrStage2");
  }
}

TEST(CleanUp, TheDroppingsComeBackFromTheSecondPlaceOn) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + 185'300);
  g.click("cmdClean");
  struct Row {
    Millis at;  // after the hatch
    const char* lying;
    bool ill;
  } rows[] = {
      // tmrOnPoop2 keeps the beat it has had since the first dropping.
      {240'249, "", false},
      {240'250, "imgPoop2", false},
      {300'249, "imgPoop2", false},
      {300'250, "imgPoop2 imgPoop3", false},
      {360'249, "imgPoop2 imgPoop3", false},
      {360'250, "imgPoop2 imgPoop3", true},
      // The first place stays empty while tmrOnPoop stays stopped.
      {600'000, "imgPoop2 imgPoop3", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.at);
    g.advanceTo(h + r.at);
    EXPECT_EQ(shownNames({&g->imgPoop1, &g->imgPoop1B}), "");
    const bool two = g->imgPoop2.visible || g->imgPoop2B.visible;
    const bool three = g->imgPoop3.visible || g->imgPoop3B.visible;
    EXPECT_EQ(std::string(two ? "imgPoop2" : "") + (two && three ? " " : "") +
                  (three ? "imgPoop3" : ""),
              r.lying);
    EXPECT_EQ(g->imgSkull.visible, r.ill);
  }
}

TEST(CleanUp, RightAfterTheChainsIllnessTickItPreventsThatIllness) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + 240'100);  // tmrOnPoop4 ticked at 240 s; the illness falls due at 240.25 s
  ASSERT_TRUE(g->tmrPoop3.running());
  // A flicker out of step with the chain shows a first frame in that quarter second.
  g->imgPoop3B.visible = false;
  g->imgPoop3.visible = true;
  g.click("cmdClean");
  g.advanceTo(h + 241'000);
  EXPECT_FALSE(g->imgSkull.visible);
  EXPECT_FALSE(g->tmrPoop3.running());
}

TEST(CleanUp, ASecondClickDuringTheFlushNeverLengthensIt) {
  struct Case {
    const char* running;  // at the second click
    Millis first;         // after the hatch
    const char* framesAfterSecond;
    Millis endsAt;  // after the hatch
  } cases[] = {
      {"tmrFlush", 237'800, "imgFlush", 240'800},
      // Both frames until tmrFlush2 hands over; then the kept beat of tmrFlush ends it 50 ms
      // sooner.
      {"tmrFlush2", 237'950, "imgFlush imgFlush2", 240'900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.running);
    Game g;
    const Millis h = nameAndHatch(g);
    g.advanceTo(h + c.first);
    g.click("cmdClean");
    // The chain lays dropping 2 again at 240.25 s; its first frame shows at the second click.
    g.advanceTo(h + 240'300);
    ASSERT_TRUE(g->imgPoop2.visible);
    ASSERT_EQ(runningNames({&g->tmrFlush, &g->tmrFlush2}), std::string(c.running));
    g.click("cmdClean");
    EXPECT_EQ(flush(g.s), c.framesAfterSecond);
    EXPECT_EQ(droppings(g.s), "");
    g.advanceTo(h + c.endsAt - 1);
    EXPECT_NE(flush(g.s), "");
    g.advanceTo(h + c.endsAt);
    EXPECT_EQ(flush(g.s), "");
    EXPECT_EQ(g->lblFlush.caption, "0");
    EXPECT_EQ(petPicturesShown(g.s), "imgstage2@0");
  }
}

TEST(CleanUp, ADroppingLaidDuringTheFlushGoesWithIt) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + 237'800);
  g.click("cmdClean");
  g.advanceTo(h + 240'250);
  ASSERT_EQ(droppings(g.s), "imgPoop2");
  g.advanceTo(h + 240'800);  // the end
  EXPECT_EQ(droppings(g.s), "");
  EXPECT_EQ(droppingsTimers(g.s), "tmrOnPoop2 tmrOnPoop3");
}

TEST(CleanUp, AFlushUnderWayAtDeathEndsWithAWalkingPetBesideTheTombstone) {
  Game g;
  ASSERT_EQ(nameAndHatch(g), seconds(61));
  g.advanceTo(249'300);
  g.click("cmdClean");
  g->imgSkull.visible = true;
  g->lblDie.caption = "59";  // the tick at 250 s is the 60th
  g.advanceTo(seconds(250));
  ASSERT_TRUE(g->imgTomb.visible);
  EXPECT_EQ(flush(g.s), "imgFlush");
  g.advanceTo(252'300);
  EXPECT_EQ(flush(g.s), "");
  EXPECT_TRUE(g->imgSun.visible);
  EXPECT_EQ(petPicturesShown(g.s), "imgstage2@0");
  EXPECT_FALSE(careButtonsShown(g.s));
  g.advanceTo(253'300);
  EXPECT_EQ(petPicturesShown(g.s), "imgstage2@300");
  EXPECT_TRUE(g->imgTomb.visible);
}

TEST(CleanUp, DuringAMealTheStandingPetShowsAwayFromTheFood) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + 61'000);
  g.click("cmdFeed");
  g.advanceTo(h + 61'300);  // a flicker has brought the care buttons back
  g.click("cmdClean");
  struct Row {
    Millis at;  // after the hatch
    const char* pet;
    bool sun;
    int rightFacingLeft;  // shown or not
  } rows[] = {
      {61'300, "", false, 0},
      {63'000, "imgstage2@0", false, 0},      // the slide-in's end, under the food
      {64'000, "imgStage2B@3480", false, 0},  // the second bite
      {64'300, "imgstage2@0", true, 0},       // the flush's end: the pet walks right
      {64'500, "imgStage2C@1200", true, 0},   // the third bite
      {64'700, "imgStage2C@1200 imgStage2B@3480", true, 0},  // the slide-out
      {66'300, "imgStage2C@1200 imgStage2B@3480", true, 300},  // a step after the slide-out's
      {66'500, "imgStage2B@3480", true, 0},   // the meal's end: both walks run
      {67'300, "imgStage2B@3480", true, 300},
      {67'500, "imgStage2B@3180", true, 300},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.at);
    g.advanceTo(h + r.at);
    EXPECT_EQ(petPicturesShown(g.s), r.pet);
    EXPECT_EQ(g->imgSun.visible, r.sun);
    EXPECT_EQ(g->imgstage2.left, r.rightFacingLeft);
  }
  EXPECT_EQ(runningNames({&g->tmrStage2B, &g->tmrStage2}), "tmrStage2B tmrStage2");
  EXPECT_TRUE(careButtonsShown(g.s));
}

}  // namespace
