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
using peblet_test::seconds;

std::string right(int left) { return "imgstage2@" + std::to_string(left); }
std::string leftward(int left) { return "imgStage2B@" + std::to_string(left); }

TEST(Candy, ShownForASecondThenTheMarkerRisesAndTheWeightKeepsNoUnit) {
  struct Case {
    int happyBefore;
    const char* weightBefore;
    bool ill;
    int happyAfter;
    const char* weightAfter;
  } cases[] = {
      {5280, "10lbs", false, 5040, "15"},
      {4560, "15", false, 4320, "20"},
      {4800, "20", true, 4560, "25"},  // ill or well, the candy works the same; ill it stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.happyBefore);
    Game g;
    const Millis h = nameAndHatch(g);
    const Millis click = h + seconds(20);
    g.advanceTo(click);
    g->imgHappybar.top = c.happyBefore;
    g->lblWeightNo.caption = c.weightBefore;
    g->imgSkull.visible = c.ill;
    g.click("cmdCandy");
    EXPECT_EQ(g->lblWeightNo.caption, c.weightAfter);
    EXPECT_TRUE(g->imgCandy.visible);
    g.advanceTo(click + 999);
    EXPECT_EQ(g->imgHappybar.top, c.happyBefore);
    g.advanceTo(click + 1000);
    EXPECT_FALSE(g->imgCandy.visible);
    EXPECT_EQ(g->imgHappybar.top, c.happyAfter);
    EXPECT_EQ(g->lblWeightNo.caption, c.weightAfter);
    EXPECT_EQ(g->imgSkull.visible, c.ill);
  }
}

TEST(Candy, FromTheClickThroughTheWalkFromTheLeftEnd) {
  struct Case {
    const char* walkAtClick;
    Millis click;  // after the hatch
    std::vector<std::pair<Millis, std::string>> petAfterTheClick;
  };
  std::vector<Case> cases = {
      // The right walk restarts from the left end; its turn shows the left-facing pet there.
      {"right", seconds(17.5), {{1000, right(0)}, {2000, right(300)}, {13000, right(3600)},
                                {14000, leftward(0)}, {15000, right(0)}, {16000, right(300)},
                                {27000, right(3600)}, {28000, leftward(4080)}}},
      // The left walk runs on hidden and turns at once on its first tick after the end.
      {"left", seconds(10.5), {{1000, right(0)}, {1500, right(0)}, {2000, right(300)},
                               {13000, right(3600)}, {14000, leftward(4080)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.walkAtClick);
    Game g;
    const Millis h = nameAndHatch(g);
    const Millis click = h + c.click;
    g.advanceTo(click);
    ASSERT_TRUE(g->lblWantplay.visible && g->lblHungry.visible);
    g.click("cmdCandy");
    EXPECT_EQ(petPicturesShown(g.s), "");
    EXPECT_FALSE(g->imgSun.visible || careButtonsShown(g.s));
    EXPECT_FALSE(g->lblWantplay.visible || g->lblHungry.visible);
    EXPECT_FALSE(g->tmrStage2.running());
    ASSERT_EQ(g.sound.count("c:\\lick"), 1);
    EXPECT_EQ(g.sound.played.back().at, click);
    EXPECT_EQ(g.sound.played.back().flags, form::kPlayAsync);
    for (const auto& [after, pet] : c.petAfterTheClick) {
      SCOPED_TRACE(after);
      g.advanceTo(click + after);
      EXPECT_EQ(petPicturesShown(g.s), pet);
      EXPECT_TRUE(g->imgSun.visible && careButtonsShown(g.s));
    }
    EXPECT_FALSE(g->lblHungry.visible);
  }
}

TEST(Candy, AtFullHappinessThreeAreCountedAndTheFourthMakesThePetIll) {
  Game g;
  const Millis h = nameAndHatch(g);
  // From 60.25 s after the hatch the droppings bring the care buttons back every 250 ms.
  g.advanceTo(h + seconds(62));
  g->imgHappybar.top = 4320;
  struct Click {
    Millis at;  // after the hatch
    int happyBefore;
    const char* count;
    bool candyShown;
    bool ill;
    const char* weight;
    const char* pet;
  } clicks[] = {
      {62'100, 4320, "1", false, false, "15", ""},
      {62'600, 4320, "2", false, false, "20", ""},
      // Below full in between: a candy shows, and the count waits.
      {63'200, 4560, "2", true, false, "25", ""},
      {64'600, 4320, "3", false, false, "30", ""},
      // The pet, hidden where the last count left it, shows again and walks on.
      {65'100, 4320, "0", false, true, "35", "imgstage2@0"},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.at);
    g.advanceTo(h + c.at);
    g->imgHappybar.top = c.happyBefore;
    ASSERT_TRUE(g->cmdCandy.visible);
    g.click("cmdCandy");
    EXPECT_EQ(g->lblCandy.caption, c.count);
    EXPECT_EQ(g->imgCandy.visible, c.candyShown);
    EXPECT_EQ(g->imgSkull.visible, c.ill);
    EXPECT_EQ(g->lblWeightNo.caption, c.weight);
    // The counted candies leave the sun and the buttons away; the illness brings them back.
    EXPECT_EQ(g->imgSun.visible, c.ill);
    EXPECT_EQ(careButtonsShown(g.s), c.ill);
    EXPECT_EQ(petPicturesShown(g.s), c.pet);
  }
  EXPECT_EQ(g.sound.count("c:\\lick"), 1);
  ASSERT_EQ(g.sound.count("c:\\sick"), 1);
  EXPECT_EQ(g.sound.played.back().at, h + 65'100);
  // The illness leaves tmrCandy idle as the third count started it; the next step comes a
  // second after the click.
  EXPECT_TRUE(g->tmrCandy.running());
  g.advanceTo(h + 66'099);
  EXPECT_EQ(petPicturesShown(g.s), "imgstage2@0");
  g.advanceTo(h + 66'100);
  EXPECT_EQ(petPicturesShown(g.s), "imgstage2@300");
  g.advanceTo(h + seconds(70));
  EXPECT_TRUE(beepsBetween(g, h + seconds(62), h + seconds(70)).empty());
}

TEST(Candy, TheIdleTimerEndsACandyShownLessThanASecondAfterTheClick) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + 62'100);
  g->imgHappybar.top = 4320;
  g.click("cmdCandy");  // counted; tmrCandy runs idle from here
  g.advanceTo(h + 63'200);
  g->imgHappybar.top = 4560;
  g.click("cmdCandy");
  g.advanceTo(h + 64'100 - 1);
  EXPECT_TRUE(g->imgCandy.visible);
  g.advanceTo(h + 64'100);
  EXPECT_FALSE(g->imgCandy.visible);
  EXPECT_EQ(g->imgHappybar.top, 4320);
  EXPECT_FALSE(g->tmrCandy.running());
}

TEST(Candy, ACountedCandyLeavesTheStageWithoutAPetUnlessTheLeftWalkRunsOn) {
  struct Case {
    const char* walkAtClick;
    Millis click;  // after the hatch
    Millis petBackAt;  // after the hatch; 0 for never
  } cases[] = {{"right", seconds(20), 0}, {"left", seconds(10), seconds(17)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.walkAtClick);
    Game g;
    const Millis h = nameAndHatch(g);
    g.advanceTo(h + c.click);
    g->imgHappybar.top = 4320;
    g.click("cmdCandy");
    ASSERT_EQ(g->lblCandy.caption, "1");
    if (c.petBackAt != 0) {
      g.advanceTo(h + c.petBackAt - 1);
      EXPECT_EQ(petPicturesShown(g.s), "");
      g.advanceTo(h + c.petBackAt);
      EXPECT_EQ(petPicturesShown(g.s), right(0));
      EXPECT_TRUE(g->tmrStage2.running());
    }
    // Before the droppings' first tick nothing brings the sun or the buttons back.
    g.advanceTo(h + seconds(59));
    EXPECT_EQ(petPicturesShown(g.s).empty(), c.petBackAt == 0);
    EXPECT_EQ(g->tmrStage2.running() || g->tmrStage2B.running(), c.petBackAt != 0);
    EXPECT_FALSE(g->imgSun.visible || careButtonsShown(g.s));
  }
}

TEST(Candy, TwoQuickClicksAddTenAndRaiseHappinessOneStep) {
  Game g;
  const Millis h = nameAndHatch(g);
  const Millis click = h + 62'100;
  g.advanceTo(click);
  g->imgHappybar.top = 5040;
  g.click("cmdCandy");
  g.advanceTo(click + 300);
  ASSERT_TRUE(g->cmdCandy.visible);
  g.click("cmdCandy");
  EXPECT_EQ(g->lblWeightNo.caption, "20");
  EXPECT_EQ(g.sound.count("c:\\lick"), 2);
  g.advanceTo(click + 1000);
  EXPECT_FALSE(g->imgCandy.visible);
  EXPECT_EQ(g->imgHappybar.top, 4800);
  g.advanceTo(click + 2000);
  EXPECT_EQ(g->imgHappybar.top, 4800);
}

TEST(Candy, ACandyBeingLickedAtDeathEndsWithAWalkingPetBesideTheTombstone) {
  Game g;
  ASSERT_EQ(nameAndHatch(g), seconds(61));
  g.advanceTo(seconds(79.5));
  g.click("cmdCandy");
  g->imgSkull.visible = true;
  g->lblDie.caption = "59";  // the tick at 80 s is the 60th
  g.advanceTo(seconds(80));
  ASSERT_TRUE(g->imgTomb.visible);
  EXPECT_TRUE(g->imgCandy.visible);
  g.advanceTo(seconds(80.5));
  EXPECT_TRUE(careButtonsShown(g.s));
  EXPECT_TRUE(g->imgSun.visible);
  EXPECT_EQ(petPicturesShown(g.s), right(0));
  g.advanceTo(seconds(81.5));
  EXPECT_EQ(petPicturesShown(g.s), right(300));
  EXPECT_TRUE(g->imgTomb.visible);
}

}  // namespace
