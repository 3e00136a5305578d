#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/beeps.h"
#include "tests/support/scene_state.h"

namespace {

using form::Millis;
using peblet_test::beepsBetween;
using peblet_test::Game;
using peblet_test::nameAndHatch;
using peblet_test::minutes;
using peblet_test::seconds;
using peblet_test::runningTimers;
using peblet_test::seriesFrom;
using peblet_test::shownControls;

std::set<std::string> asSet(const std::vector<std::string>& names) {
  return {names.begin(), names.end()};
}

// The names of `from` that are not in `other`.
std::set<std::string> without(const std::set<std::string>& from, const std::set<std::string>& other) {
  std::set<std::string> left;
  for (const auto& name : from)
    if (!other.count(name)) left.insert(name);
  return left;
}

TEST(IllnessClock, DeathComes590To600SecondsAfterTheSkullDependingOnTheBeat) {
  struct Row {
    Millis skullAt;  // shown after every tick due at that millisecond
    Millis deathAt;
  } rows[] = {
      {seconds(299.999), seconds(890)},  // 1 ms before a tick: 590.001 s
      {seconds(300), seconds(900)},      // at a tick, which came first: 600 s
      {seconds(300.001), seconds(900)},  // just after a tick: 599.999 s
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.skullAt);
    Game g;
    g.advanceTo(r.skullAt);
    g->imgSkull.visible = true;
    g.advanceTo(r.deathAt - 1);
    EXPECT_EQ(g->lblDie.caption, "59");
    EXPECT_FALSE(g->imgTomb.visible);
    g.advanceTo(r.deathAt);
    EXPECT_EQ(g->lblDie.caption, "60");
    EXPECT_TRUE(g->imgTomb.visible);
    EXPECT_FALSE(g->imgSkull.visible);
  }
}

TEST(IllnessClock, OnlyATickThatFindsThePetWellStartsTheCountAgain) {
  Game g;
  struct Step {
    double at;  // seconds; the skull is set after every tick due then
    bool ill;
  } steps[] = {{5, true}, {21, false}, {25, true}, {31, false}, {41, true}};
  std::map<double, std::string> counts = {
      {10, "1"}, {20, "2"},
      {30, "3"},  // cured and ill again between two ticks: the count runs on
      {40, "0"},  // a tick found it well
      {50, "1"},
  };
  std::map<double, std::string> seen;
  g->tmrDie.onTick = [&, tick = g->tmrDie.onTick] {
    tick();
    seen[static_cast<double>(g.now()) / 1000] = g->lblDie.caption;
  };
  for (const Step& step : steps) {
    g.advanceTo(seconds(step.at));
    g->imgSkull.visible = step.ill;
  }
  g.advanceTo(seconds(50));
  EXPECT_EQ(seen, counts);
}

TEST(Death, LeftAloneThePetDiesBetween830And840SecondsAfterTheHatch) {
  struct Row {
    Millis startGameAt;
    Millis deathAfterHatch;
  } rows[] = {
      {0, seconds(839)},               // ill at 301.25 s; next ticks from 310 s
      {seconds(8.749), seconds(830.251)},  // ill 1 ms before a tick
      {seconds(8.75), seconds(840.25)},    // ill at a tick: the illness clock ticks first
      {seconds(8.751), seconds(840.249)},  // ill 1 ms after a tick
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.startGameAt);
    Game g;
    const Millis h = nameAndHatch(g, "Bob", r.startGameAt);
    g.advanceTo(h + seconds(240.25));
    ASSERT_TRUE(g->imgSkull.visible);
    g.advanceTo(h + r.deathAfterHatch - 1);
    EXPECT_FALSE(g->imgTomb.visible);
    g.advanceTo(h + r.deathAfterHatch);
    EXPECT_TRUE(g->imgTomb.visible);
    EXPECT_GT(r.deathAfterHatch, seconds(830.25));
    EXPECT_LE(r.deathAfterHatch, seconds(840.25));
  }
}

TEST(Death, HidesShowsAndStopsExactlyThePetsOwnLife) {
  using Names = std::set<std::string>;
  const Names hidden = {"cmdFeed",  "cmdCandy",  "cmdMed",    "cmdClean",  "cmdPlay",
                        "imgSkull", "imgHappybar", "imgHungrybar", "imgHappy", "imgHungry",
                        "lblHappy", "lblHungry", "imgstage2", "imgStage2B", "imgMoon",
                        "imgPoop1", "imgPoop2",  "imgPoop3",  "imgPoop1B", "imgPoop2B",
                        "imgPoop3B"};
  const Names shown = {"imgTomb", "lblDieName", "lblBornDied", "lblDate", "lblDate2", "imgSun"};
  const Names stopped = {"tmrStage2",  "tmrStage2B", "tmrBars",    "tmrBars2", "tmrBars3",
                         "tmrOnPoop",  "tmrOnPoop2", "tmrOnPoop3", "tmrOnPoop4", "tmrPoop",
                         "tmrPoop2",   "tmrPoop3",   "tmrPoop4"};
  Game g;
  g.advanceTo(seconds(9.999));
  // A busy scene a moment before the 60th ill tick: everything shows but what death shows, and
  // every timer runs, restarted so that none but the illness clock falls due with that tick.
  for (auto* c : g->images) c->visible = !shown.count(c->name);
  for (auto* c : g->labels) c->visible = !c->counter && !shown.count(c->name);
  for (auto* c : g->buttons) c->visible = true;
  for (auto* t : g->timers) {
    if (t == &g->tmrDie) continue;
    t->stop();
    t->start();
  }
  g->mnuDaytime.enabled = true;
  g->lblDie.caption = "59";
  const Names shownBefore = asSet(shownControls(g.s));
  const Names runningBefore = asSet(runningTimers(g.s));

  g.advanceTo(seconds(10));
  ASSERT_TRUE(g->imgTomb.visible);
  const Names shownAfter = asSet(shownControls(g.s));
  const Names runningAfter = asSet(runningTimers(g.s));
  EXPECT_EQ(without(shownBefore, shownAfter), hidden);
  EXPECT_EQ(without(shownAfter, shownBefore), shown);
  EXPECT_EQ(without(runningBefore, runningAfter), stopped);
  EXPECT_TRUE(without(runningAfter, runningBefore).empty());
  EXPECT_TRUE(g->mnuDaytime.enabled);
  EXPECT_EQ(g->Picture1.backColor, form::kWhite);
}

TEST(Death, WhatRunsOnAfterALeftAlonePetDies) {
  Game g;
  // Hatched at 69.75 s, the pet dies at 910 s, just after a minute tick's alarm began at 909.75 s.
  const Millis h = nameAndHatch(g, "Bob", seconds(8.75));
  const Millis death = h + seconds(840.25);
  g.advanceTo(death - 1);
  EXPECT_EQ(g->lblDate2.caption, "");
  g.advanceTo(death);
  ASSERT_TRUE(g->imgTomb.visible);
  EXPECT_EQ(g->lblDate2.caption, g.calendar.date);  // the clock ticks at the same moment, after it
  g.advanceTo(death + seconds(60));
  // The series already sounding ends as usual; the stopped minute tick starts no other.
  EXPECT_EQ(beepsBetween(g, death, death + seconds(60)), seriesFrom(h + minutes(14)));
  EXPECT_EQ(g->lblDie.caption, "0");
  EXPECT_TRUE(g->tmrDie.running());
  EXPECT_TRUE(g->lblWantfood.visible);
  EXPECT_TRUE(g->lblWantplay.visible);
  EXPECT_EQ(g->lblBars2.caption, "28");  // the poll started at 14:00 never comes
  EXPECT_EQ(g->lblDieName.caption, "Bob");
  EXPECT_EQ(g->lblDate2.caption, g.calendar.date);
  // The death date stays the day of the death past midnight, and the pet still ages.
  g.calendar.date = "15/12/2026";
  g.advanceTo(h + minutes(30));
  EXPECT_EQ(g->lblDate2.caption, "14/12/2026");
  EXPECT_EQ(g->lblAgeNo.caption, "1");
  for (auto* c : {&g->imgPoop1, &g->imgPoop2, &g->imgPoop3, &g->imgSkull, &g->imgstage2})
    EXPECT_FALSE(c->visible) << c->name;
}

// A wake that comes late to the death, after a stall, still runs the clock's tick of the death's
// moment after the death: the date is in place when the window next draws.
TEST(Death, TheDeathDateIsWrittenInTheWakeOfTheDeathHoweverLate) {
  for (const Millis late : {Millis{0}, Millis{3}, seconds(49.999), minutes(60)}) {
    Game g;
    g.advanceTo(1);
    g->imgSkull.visible = true;
    g.advanceTo(seconds(600) - 1);
    EXPECT_FALSE(g->imgTomb.visible);
    g.s.wakeAt(seconds(600) + late);
    ASSERT_TRUE(g->imgTomb.visible) << late;
    EXPECT_EQ(g->lblDate2.caption, g.calendar.date) << late;
  }
}

TEST(Death, ASkullBackWithinTenSecondsCountsPastSixtyUntilATickFindsThePetWell) {
  Game g;
  g.advanceTo(1);
  g->imgSkull.visible = true;
  g.advanceTo(seconds(600));
  ASSERT_TRUE(g->imgTomb.visible);
  // Ill again at once (as an overfed pet after death) and the care buttons back (as after "No").
  g.advanceTo(seconds(605));
  g->imgSkull.visible = true;
  g->cmdFeed.visible = true;
  g.advanceTo(seconds(610));
  EXPECT_EQ(g->lblDie.caption, "61");
  g.advanceTo(seconds(1200));
  EXPECT_EQ(g->lblDie.caption, "120");
  EXPECT_TRUE(g->cmdFeed.visible);  // no second death
  g.advanceTo(seconds(1201));
  g->imgSkull.visible = false;
  g.advanceTo(seconds(1211));
  EXPECT_EQ(g->lblDie.caption, "0");
  g->imgSkull.visible = true;
  g.advanceTo(seconds(1809.999));
  EXPECT_TRUE(g->cmdFeed.visible);
  g.advanceTo(seconds(1810));
  EXPECT_EQ(g->lblDie.caption, "60");
  EXPECT_FALSE(g->cmdFeed.visible);  // the 60th ill tick kills it again
  EXPECT_FALSE(g->imgSkull.visible);
}

}  // namespace
