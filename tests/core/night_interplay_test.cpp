#include <gtest/gtest.h>

#include <string>

#include "pet/gauges.h"
#include "tests/support/day_and_night.h"

namespace {

using form::Millis;
using peblet_test::dayOrNight;
using peblet_test::Game;
using peblet_test::nameAndHatch;
using peblet_test::petShown;
using peblet_test::sceneOf;
using peblet_test::seconds;
using peblet_test::sleepFace;

// How many droppings lie on the floor, in either frame.
int droppingsLying(const app::frmPeblet& s) {
  return (s.imgPoop1.visible || s.imgPoop1B.visible) + (s.imgPoop2.visible || s.imgPoop2B.visible) +
         (s.imgPoop3.visible || s.imgPoop3B.visible);
}

// "Feed" 20.3 s after the hatch, the pet put to sleep in the middle of the meal at 21 s, and
// the meal's end at 25.8 s, in the night. Returns the time of the hatch.
Millis mealIntoTheNight(Game& g, bool overfed) {
  const Millis h = nameAndHatch(g);
  // Only a meal that finds the hunger gauge full overfeeds.
  if (overfed) g->imgHungrybar.top = pet::kGaugeFull;
  g.advanceTo(h + seconds(20.3));
  EXPECT_EQ(g.click("cmdFeed"), "cmdFeed");
  g.advanceTo(h + seconds(21));
  g.choose("mnuNighttime");
  EXPECT_EQ(dayOrNight(g.s), "night");
  g.advanceTo(h + seconds(25.8));
  EXPECT_FALSE(g->tmrFood5.running());  // the meal has ended
  return h;
}

TEST(NightAndOtherChains, SleepJustBeforeTheFirstDroppingStartsTheChainOverFromWaking) {
  Game g;
  const Millis h = nameAndHatch(g);
  // Between the first scheduler's tick and the dropping it brings.
  g.advanceTo(h + seconds(60.1));
  g.choose("mnuNighttime");
  ASSERT_EQ(dayOrNight(g.s), "night");
  // A flicker once started keeps a frame showing, so none lying at waking means none fell.
  const Millis wake = h + seconds(200);
  g.advanceTo(wake);
  EXPECT_EQ(droppingsLying(g.s), 0);
  g.choose("mnuDaytime");
  struct Row {
    double after;  // seconds after Daytime
    int droppings;
    bool ill;
  } rows[] = {
      {60.249, 0, false}, {60.25, 1, false},   {120.25, 2, false},
      {180.25, 3, false}, {240.249, 3, false}, {240.25, 3, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    g.advanceTo(wake + seconds(r.after));
    EXPECT_EQ(droppingsLying(g.s), r.droppings);
    EXPECT_EQ(g->imgSkull.visible, r.ill);
  }
}

TEST(NightAndOtherChains, AMealEndingInTheNightWalksThePetOnTheBlackStage) {
  Game g;
  const Millis h = mealIntoTheNight(g, false);
  struct Row {
    double at;  // seconds after the hatch
    const char* pet;
  } rows[] = {
      {25.8, "imgStage2B@1200"}, {26.8, "imgStage2B@900"}, {29.8, "imgStage2B@0"},
      {30.8, "imgstage2@0"},     {31.8, "imgstage2@300"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.at);
    g.advanceTo(h + seconds(r.at));
    EXPECT_EQ(petShown(g.s), r.pet);
    EXPECT_EQ(dayOrNight(g.s), "night");
    EXPECT_TRUE(g->cmdFeed.visible);
  }
  // Daytime while it walks right runs the second block only: the day comes back, the gauges
  // sink again, but no alert comes while hunger stands empty.
  g.advanceTo(h + seconds(32.5));
  g.choose("mnuDaytime");
  EXPECT_EQ(dayOrNight(g.s), "day");
  EXPECT_EQ(petShown(g.s), "imgstage2@300");
  EXPECT_FALSE(g->tmrBars3.running());
  g.advanceTo(h + seconds(92.499));
  EXPECT_EQ(g->imgHungrybar.top, 5040);  // the meal's step, kept through the night
  g.advanceTo(h + seconds(92.5));
  EXPECT_EQ(g->imgHungrybar.top, 5280);
  g.advanceTo(h + seconds(300));
  EXPECT_EQ(g->lblBars2.caption, "2");  // the hatch's poll only
  EXPECT_FALSE(g->tmrBars2.running());
}

TEST(NightAndOtherChains, NightTimeForThePetWalkingInTheNightKeepsTheSleepOnItsBeat) {
  Game g;
  const Millis h = mealIntoTheNight(g, false);
  g.advanceTo(h + seconds(31.6));
  ASSERT_EQ(petShown(g.s), "imgstage2@0");
  ASSERT_EQ(sleepFace(g.s), "2");
  g.choose("mnuNighttime");
  EXPECT_EQ(petShown(g.s), "");
  EXPECT_FALSE(g->cmdFeed.visible);
  EXPECT_FALSE(g->tmrStage2.running() || g->tmrStage2B.running());
  // Both faces show until the animation's next tick, which comes on the first night's beat.
  EXPECT_EQ(sleepFace(g.s), "1+2");
  EXPECT_EQ(g->tmrSleep.due(), h + seconds(32.2));
  g.advanceTo(h + seconds(32.2));
  EXPECT_EQ(sleepFace(g.s), "2");
  g.advanceTo(h + seconds(32.9));
  EXPECT_EQ(sleepFace(g.s), "1");
  g.advanceTo(h + seconds(41.7));
  EXPECT_EQ(g.sound.count("c:\\sleepsound2"), 2);  // 10.7 s and 20.7 s after the first night
}

TEST(NightAndOtherChains, AnOverfedPetDiesInTheNightAndTheNightGoesOnBehindTheTombstone) {
  Game g;
  const Millis h = mealIntoTheNight(g, true);
  ASSERT_EQ(h, seconds(61));  // ill at 86.8 s: the illness clock counts from 90 s, death at 680 s
  g.advanceTo(h + seconds(27));
  g.choose("mnuNighttime");
  EXPECT_FALSE(g->mnuNighttime.enabled);
  EXPECT_EQ(petShown(g.s), "imgStage2B@900");
  g.advanceTo(seconds(679.999));
  EXPECT_FALSE(g->imgTomb.visible);
  g.advanceTo(seconds(680));
  ASSERT_TRUE(g->imgTomb.visible);

  EXPECT_FALSE(g->imgMoon.visible);
  EXPECT_TRUE(g->imgSun.visible);
  EXPECT_FALSE(g->imgGrass.visible);
  EXPECT_EQ(g->Picture1.backColor, form::kBlack);
  EXPECT_EQ(petShown(g.s), "");
  EXPECT_TRUE(g->tmrSleep.running());
  EXPECT_TRUE(g->tmrSleepsound.running());
  const std::string atDeath = sceneOf(g.s);
  g.choose("mnuDaytime");
  EXPECT_EQ(sceneOf(g.s), atDeath);

  // The faces go on swapping behind the gravestone and the snore goes on every 10 s.
  const int snoresAtDeath = g.sound.count("c:\\sleepsound2");
  for (Millis at = seconds(680.7); at <= seconds(682.1); at += 700) {
    g.advanceTo(at);
    EXPECT_TRUE(sleepFace(g.s) == "1" || sleepFace(g.s) == "2") << at;
  }
  g.advanceTo(seconds(740));
  EXPECT_EQ(g.sound.count("c:\\sleepsound2"), snoresAtDeath + 6);  // 682.7 s to 732.7 s
}

}  // namespace
