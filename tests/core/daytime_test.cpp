#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pet/care_buttons.h"
#include "tests/support/beeps.h"
#include "tests/support/day_and_night.h"

namespace {

using form::Millis;
using peblet_test::beepsBetween;
using peblet_test::dayOrNight;
using peblet_test::Game;
using peblet_test::nameAndHatch;
using peblet_test::petShown;
using peblet_test::sceneOf;
using peblet_test::seconds;
using peblet_test::seriesFrom;

// The running timers with the time each falls due next.
std::map<std::string, Millis> dues(const app::frmPeblet& s) {
  std::map<std::string, Millis> due;
  for (const form::Timer* t : s.timers)
    if (t->running()) due[t->name()] = t->due();
  return due;
}

enum class WakeBlocks { None, FirstOnly, SecondOnly, Both };

TEST(Daytime, ActsByTheWalkingPicturesAtTheCommand) {
  struct Row {
    const char* state;
    double at;  // seconds after the hatch
    std::function<void(Game&)> setUp;
    WakeBlocks blocks;
    int shownAt;  // where the right-facing pet shows afterwards
  } rows[] = {
      {"asleep", 20.5, [](Game& g) { g.choose("mnuNighttime"); }, WakeBlocks::Both, 0},
      {"walking right", 20.5, [](Game&) {}, WakeBlocks::SecondOnly, 900},
      // The right-facing pet waits at 0 since the turn at 30 s.
      {"walking left", 35.5, [](Game&) {}, WakeBlocks::FirstOnly, 0},
      {"a card game hides both where they stood", 20.5, [](Game& g) { g.click("cmdPlay"); },
       WakeBlocks::Both, 900},
      {"standing for a meal", 20.5, [](Game& g) { g.click("cmdFeed"); }, WakeBlocks::FirstOnly, 0},
      {"the hatchling's first second", 0.5, [](Game&) {}, WakeBlocks::Both, 2205},
      {"both walking pictures", 20.5, [](Game& g) { g->imgStage2B.visible = true; },
       WakeBlocks::None, 0},
      {"dead in the night", 20.5,
       [](Game& g) {
         g.choose("mnuNighttime");
         g->imgTomb.visible = true;
       },
       WakeBlocks::None, 0},
      {"dead, walking again", 20.5, [](Game& g) { g->imgTomb.visible = true; },
       WakeBlocks::None, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    Game g;
    const Millis h = nameAndHatch(g);
    g.advanceTo(h + seconds(r.at));
    r.setUp(g);
    // Take away all that Daytime brings back, so that each block shows by what it restores.
    g->tmrOnPoop.stop(), g->tmrBars.stop(), g->tmrBars3.stop(), g->tmrBars2.stop();
    g->imgGrass.visible = g->imgSun.visible = false;
    pet::hideCareButtons(g.s);
    const std::string before = sceneOf(g.s);
    const bool facingLeftBefore = g->imgStage2B.visible;
    const std::map<std::string, Millis> duesBefore = dues(g.s);

    g.choose("mnuDaytime");

    if (r.blocks == WakeBlocks::None) {
      EXPECT_EQ(sceneOf(g.s), before);
      continue;
    }
    EXPECT_EQ(dayOrNight(g.s), "day");
    for (auto* b : {&g->cmdFeed, &g->cmdCandy, &g->cmdMed, &g->cmdClean, &g->cmdPlay})
      EXPECT_TRUE(b->visible) << b->name;
    EXPECT_TRUE(g->imgstage2.visible);
    EXPECT_EQ(g->imgstage2.left, r.shownAt);
    EXPECT_EQ(g->imgStage2B.visible, facingLeftBefore);
    EXPECT_TRUE(g->tmrStage2.running());
    EXPECT_TRUE(g->tmrBars.running());
    EXPECT_TRUE(g->tmrOnPoop.running());
    const bool firstBlock = r.blocks == WakeBlocks::FirstOnly || r.blocks == WakeBlocks::Both;
    EXPECT_EQ(g->tmrBars3.running(), firstBlock);
    EXPECT_EQ(g->tmrBars2.running(), firstBlock);
    // What ran before keeps its countdown.
    for (const auto& [name, due] : dues(g.s)) {
      if (duesBefore.count(name)) {
        EXPECT_EQ(due, duesBefore.at(name)) << name;
      }
    }
  }
}

TEST(Daytime, WhileTheWholeDroppingsChainRunsItChangesNothingForIt) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(185.1));  // three droppings lie, all four schedulers run
  ASSERT_EQ(petShown(g.s), "imgstage2@1800");
  const std::map<std::string, Millis> before = dues(g.s);
  g.choose("mnuDaytime");
  EXPECT_EQ(dues(g.s), before);
  g.advanceTo(h + seconds(240.249));
  EXPECT_FALSE(g->imgSkull.visible);
  g.advanceTo(h + seconds(240.25));
  EXPECT_TRUE(g->imgSkull.visible);
}

TEST(Daytime, WakingAfterANightStartsThePausedTimersAfresh) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(10));
  g->imgHungrybar.top = 4560;  // fed once; happiness stays at the bottom
  g.advanceTo(h + seconds(35.5));
  ASSERT_EQ(petShown(g.s), "imgStage2B@2580");
  g.choose("mnuNighttime");
  const Millis wake = h + seconds(135.5);
  g.advanceTo(wake);
  ASSERT_EQ(g->lblBars2.caption, "2");  // the hatch's poll only
  g.choose("mnuDaytime");

  struct Row {
    double after;  // seconds after Daytime
    const char* pet;
    const char* alerts;
    int hunger;
    bool dropping1;
  } rows[] = {
      {0, "imgstage2@0", "2", 4560, false},
      {1, "imgstage2@300", "2", 4560, false},
      {3.999, "imgstage2@900", "2", 4560, false},
      {4, "imgstage2@1200", "3", 4560, false},  // the poller's first look finds happiness empty
      {12, "imgstage2@3600", "3", 4560, false},
      {13, "imgStage2B@2580", "3", 4560, false},  // where it stood when it fell asleep
      {14, "imgStage2B@2280", "3", 4560, false},
      {59.999, "imgstage2@3000", "3", 4560, false},
      {60, "imgstage2@3300", "3", 4800, false},
      {60.249, "imgstage2@3300", "3", 4800, false},
      {60.25, "imgstage2@3300", "3", 4800, true},  // the droppings begin again from the start
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    g.advanceTo(wake + seconds(r.after));
    EXPECT_EQ(dayOrNight(g.s), "day");
    EXPECT_EQ(petShown(g.s), r.pet);
    EXPECT_EQ(g->lblBars2.caption, r.alerts);
    EXPECT_EQ(g->imgHungrybar.top, r.hunger);
    EXPECT_EQ(g->imgPoop1.visible, r.dropping1);
    EXPECT_FALSE(g->imgPoop2.visible || g->imgPoop3.visible);
  }
  // Nothing sounded through the night; the first minute after waking sounds one series.
  g.advanceTo(wake + seconds(62));
  EXPECT_EQ(beepsBetween(g, h + seconds(2), wake + seconds(62)), seriesFrom(wake + seconds(60)));
}

TEST(Daytime, DuringALeftWalkASecondPetWalksRightUnseenUntilTheFirstTurn) {
  Game g;
  const Millis h = nameAndHatch(g);
  const Millis daytime = h + seconds(35.5);
  g.advanceTo(daytime);
  g.choose("mnuDaytime");
  struct Row {
    double after;
    const char* pets;
  } rows[] = {
      {0, "imgstage2@0+imgStage2B@2580"},
      {0.5, "imgStage2B@2280"},  // the left walk's step hides the right-facing pet
      {7.5, "imgStage2B@180"},
      {8.5, "imgstage2@2400"},  // the left walk turns first: 8 unseen steps since Daytime
      {9.5, "imgstage2@2700"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    g.advanceTo(daytime + seconds(r.after));
    EXPECT_EQ(petShown(g.s), r.pets);
  }
  EXPECT_FALSE(g->tmrStage2B.running());
}

TEST(Daytime, EachUseDuringALeftWalkBringsAnotherAlertUpToTheNeglectIllness) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(5));
  g->imgHungrybar.top = 4320;  // well fed; happiness stays at the bottom
  // Each Daytime finds the right-facing pet hidden again by the left walk and sets the poller
  // going; one within 4 s of another finds it running and adds nothing.
  struct Step {
    double at;  // seconds after the hatch
    bool daytime;
    const char* alerts;  // before any Daytime at that moment
    bool ill;
  } steps[] = {
      {31.5, true, "2", false},   {33.5, true, "2", false},   {35.499, false, "2", false},
      {35.5, false, "3", false},  {36.5, true, "3", false},   {40.5, false, "4", false},
      {41.5, true, "4", false},   {45.499, false, "4", false}, {45.5, false, "5", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.at);
    g.advanceTo(h + seconds(step.at));
    EXPECT_EQ(g->lblBars2.caption, step.alerts);
    EXPECT_EQ(g->imgSkull.visible, step.ill);
    if (!step.daytime) continue;
    ASSERT_FALSE(g->imgstage2.visible);
    g.choose("mnuDaytime");
  }
}

}  // namespace
