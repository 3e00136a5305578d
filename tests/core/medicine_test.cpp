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

std::string medicine(const app::frmPeblet& s) {
  return shownNames({&s.imgBottle, &s.imgSpoon, &s.imgSpoon2, &s.imgSpoon3});
}

std::string spoonTimers(const app::frmPeblet& s) {
  return runningNames({&s.tmrSpoon, &s.tmrSpoon2, &s.tmrSpoon3});
}

TEST(Medicine, AWellPetIsLeftAlone) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(20));
  g->lblSick.visible = true;
  const auto shown = shownControls(g.s);
  const auto running = runningTimers(g.s);
  const int stageLeft = g->imgStage2B.left;
  g.click("cmdMed");
  EXPECT_EQ(shownControls(g.s), shown);
  EXPECT_EQ(runningTimers(g.s), running);
  EXPECT_EQ(g->imgStage2B.left, stageLeft);
  EXPECT_EQ(g.sound.count("c:\\devilmed"), 0);
}

TEST(Medicine, FromTheClickToTheCure) {
  Game g;
  const Millis h = nameAndHatch(g);  // 61 s; the illness clock ticks on the whole 10 s
  g.advanceTo(h + seconds(15));
  g->imgSkull.visible = true;
  // The alerts of the empty gauges have spoken; two more texts show from refusals.
  g->lblSick.visible = g->lblClean.visible = true;
  const Millis click = h + seconds(20);  // 81 s, walking right at 900
  g.advanceTo(click);
  ASSERT_EQ(g->lblDie.caption, "1");
  g.click("cmdMed");

  struct Row {
    Millis after;
    const char* pictures;
    const char* timers;
    bool ill;
    bool back;  // the care buttons, the sun and the pet
  } rows[] = {
      {0, "imgBottle imgSpoon imgSpoon3", "tmrSpoon", true, false},
      {499, "imgBottle imgSpoon imgSpoon3", "tmrSpoon", true, false},
      {500, "imgBottle", "tmrSpoon2", true, false},
      {999, "imgBottle", "tmrSpoon2", true, false},
      {1000, "imgBottle imgSpoon2", "tmrSpoon2 tmrSpoon3", true, false},
      {1499, "imgBottle imgSpoon2", "tmrSpoon2 tmrSpoon3", true, false},
      {1500, "", "", false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    g.advanceTo(click + r.after);
    EXPECT_EQ(medicine(g.s), r.pictures);
    EXPECT_EQ(spoonTimers(g.s), r.timers);
    EXPECT_EQ(g->imgSkull.visible, r.ill);
    EXPECT_EQ(careButtonsShown(g.s), r.back);
    EXPECT_EQ(g->imgSun.visible, r.back);
    EXPECT_EQ(petPicturesShown(g.s), r.back ? "imgStage2B@4080" : "");
    EXPECT_EQ(shownNames({&g->lblWantplay, &g->lblWantfood, &g->lblSick, &g->lblHungry}), "");
    EXPECT_EQ(shownNames({&g->lblClean, &g->lblHappy}), "lblClean lblHappy");
  }
  ASSERT_EQ(g.sound.count("c:\\devilmed"), 1);
  EXPECT_EQ(g.sound.played.back().at, click);
  EXPECT_EQ(g.sound.played.back().flags, form::kPlayAsync);
  // Both walks run; the right-facing pet walks on hidden from where its walk had taken it.
  EXPECT_EQ(runningNames({&g->tmrStage2B, &g->tmrStage2}), "tmrStage2B tmrStage2");
  EXPECT_EQ(g->imgstage2.left, 300);
  // The illness clock's next tick finds the pet well.
  g.advanceTo(seconds(90));
  EXPECT_EQ(g->lblDie.caption, "0");
  EXPECT_FALSE(g->lblHungry.visible);
}

TEST(Medicine, WhereThePetWalksFromAfterTheCure) {
  struct Case {
    const char* walkAtClick;
    Millis click;  // after the hatch
    int leftFacingFrom;
    Millis seenFacingRightAt;  // after the hatch
    int seenFacingRightLeft;
    Millis turnsLeftAgainAt;  // after the hatch, shown at 4080
  } cases[] = {
      // The left walk turns at the left edge as in an ordinary lap.
      {"right", seconds(20), 4080, seconds(35.5), 0, seconds(48.5)},
      // The left walk moved the hidden pet once or twice; its turn shows the right-facing pet
      // where the restarted right walk has carried it.
      {"left, one step during the medicine", 6'400, 3780, seconds(20), 3600, 20'900},
      {"left, two steps during the medicine", 6'600, 3480, 20'100, 3600,
       21'100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.walkAtClick);
    Game g;
    const Millis h = nameAndHatch(g);
    g.advanceTo(h + c.click);
    g->imgSkull.visible = true;
    g.click("cmdMed");
    g.advanceTo(h + c.click + 1500);
    EXPECT_EQ(petPicturesShown(g.s), "imgStage2B@" + std::to_string(c.leftFacingFrom));
    g.advanceTo(h + c.seenFacingRightAt);
    EXPECT_EQ(petPicturesShown(g.s), "imgstage2@" + std::to_string(c.seenFacingRightLeft));
    g.advanceTo(h + c.turnsLeftAgainAt - 1);
    EXPECT_EQ(g->imgStage2B.visible, false);
    g.advanceTo(h + c.turnsLeftAgainAt);
    EXPECT_EQ(petPicturesShown(g.s), "imgStage2B@4080");
  }
}

TEST(Medicine, ASecondClickDuringTheMedicine) {
  struct Case {
    Millis second;  // after the first click
    Millis seenAt;  // after the first click
    const char* pictures;
    const char* afterTheCure;  // at 2000 ms
  } cases[] = {
      {300, 1000, "imgBottle imgSpoon2", ""},
      // The spoon and the open mouth again for 500 ms, for a while beside the spoon in the mouth.
      {700, 1100, "imgBottle imgSpoon imgSpoon2 imgSpoon3", ""},
      {700, 1200, "imgBottle imgSpoon2", ""},
      // The cure stops tmrSpoon before its tick: spoon and mouth stay on the stage.
      {1200, 1400, "imgBottle imgSpoon imgSpoon2 imgSpoon3", "imgSpoon imgSpoon3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    SCOPED_TRACE(c.seenAt);
    Game g;
    const Millis h = nameAndHatch(g);
    const Millis click = h + seconds(70);  // droppings flicker, bringing the buttons back
    g.advanceTo(click);
    g->imgSkull.visible = true;
    g.click("cmdMed");
    g.advanceTo(click + c.second);
    ASSERT_TRUE(g->cmdMed.visible);
    g.click("cmdMed");
    EXPECT_EQ(g.sound.count("c:\\devilmed"), 2);
    g.advanceTo(click + c.seenAt);
    EXPECT_EQ(medicine(g.s), c.pictures);
    g.advanceTo(click + 1499);
    EXPECT_TRUE(g->imgSkull.visible);
    g.advanceTo(click + 1500);
    EXPECT_FALSE(g->imgSkull.visible);
    EXPECT_EQ(spoonTimers(g.s), "");
    g.advanceTo(click + 2000);
    EXPECT_EQ(medicine(g.s), c.afterTheCure);
    EXPECT_EQ(g->imgStage2B.visible, true);
  }
}

TEST(Medicine, DeathDuringTheMedicineAndItsEndBesideTheTombstone) {
  struct Case {
    Millis click;  // the 60th ill tick of the illness clock comes at 80 s
    bool dies;
  } cases[] = {
      {78'400, false},
      // The cure falls due with that tick, and the illness clock comes first in place order.
      {seconds(78.5), true},
      {78'600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    Game g;
    ASSERT_EQ(nameAndHatch(g), seconds(61));
    g.advanceTo(seconds(75));
    g->imgSkull.visible = true;
    g->lblDie.caption = "59";  // the tick at 80 s is the 60th
    g.advanceTo(c.click);
    g.click("cmdMed");
    g.advanceTo(seconds(80));
    EXPECT_EQ(g->imgTomb.visible, c.dies);
    g.advanceTo(c.click + 1500);
    EXPECT_TRUE(careButtonsShown(g.s));
    EXPECT_TRUE(g->imgSun.visible);
    EXPECT_FALSE(g->imgSkull.visible);
    EXPECT_EQ(petPicturesShown(g.s), "imgStage2B@4080");
    EXPECT_EQ(runningNames({&g->tmrStage2B, &g->tmrStage2}), "tmrStage2B tmrStage2");
    g.advanceTo(c.click + 2500);
    EXPECT_EQ(petPicturesShown(g.s), "imgStage2B@3780");
    EXPECT_EQ(g->imgTomb.visible, c.dies);
  }
}

}  // namespace
