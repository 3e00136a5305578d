/*
 * Tests the NightTime menu command by driving a simulated Game to set moments and checking which
 * of four results the command had. expectNightTime snapshots the scene, sounds and beeps, chooses
 * the command, and checks the named outcome. For every outcome except falling asleep, it then
 * undoes the one expected change, so the whole scene must still equal the snapshot. The tests
 * cover a busy scene put to sleep, a pet left alone since hatching, a priority table of
 * situations, a repeated choice, lasting greying after illness, and a long night in which only the
 * pet's age moves on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/beeps.h"
#include "tests/support/day_and_night.h"

namespace {

using form::Millis;
using peblet_test::comeAndGone;
using peblet_test::dayOrNight;
using peblet_test::Game;
using peblet_test::minutes;
using peblet_test::nameAndHatch;
using peblet_test::runningTimers;
using peblet_test::sceneOf;
using peblet_test::seconds;
using peblet_test::seriesFrom;
using peblet_test::shownControls;

// Asleep turns the scene to night, Nothing changes nothing, CleanUpText only shows lblClean, and
// Greyed only disables the menu item.
enum class Outcome { Asleep, Nothing, CleanUpText, Greyed };

// Chooses "NightTime" and checks that it did exactly the outcome, and nothing besides.
void expectNightTime(Game& g, Outcome outcome) {
  ASSERT_FALSE(g->lblClean.visible);
  const std::string before = sceneOf(g.s);
  // No outcome may play a sound or beep, so both counts are taken here and compared right after
  // the choice.
  const std::size_t sounds = g.sound.played.size();
  const std::size_t beeps = g.beeper.beeps.size();
  g.choose("mnuNighttime");
  EXPECT_EQ(g.sound.played.size(), sounds);
  EXPECT_EQ(g.beeper.beeps.size(), beeps);
  switch (outcome) {
    case Outcome::Asleep:
      EXPECT_EQ(dayOrNight(g.s), "night");
      EXPECT_FALSE(g->lblClean.visible);
      EXPECT_TRUE(g->mnuNighttime.enabled);
      // Returns before the final comparison, because falling asleep changes the scene on purpose.
      return;
    case Outcome::Nothing:
      break;
    case Outcome::CleanUpText:
      EXPECT_TRUE(g->lblClean.visible);
      g->lblClean.visible = false;
      break;
    case Outcome::Greyed:
      EXPECT_FALSE(g->mnuNighttime.enabled);
      g->mnuNighttime.enabled = true;
      break;
  }
  // For Nothing, CleanUpText and Greyed, the restored scene must equal the snapshot exactly.
  EXPECT_EQ(sceneOf(g.s), before);
}

TEST(NightTime, FallingAsleepChangesTheNightSceneAndNothingElse) {
  // The pictures kept hidden in the busy scene: the skull, the tombstone and the droppings, which
  // would change the command's result, and the moon and first sleeping face, which the night
  // itself shows.
  const std::set<std::string> awayBefore = {
      "imgSkull", "imgTomb",   "imgPoop1",  "imgPoop2", "imgPoop3",
      "imgPoop1B", "imgPoop2B", "imgPoop3B", "imgMoon",  "imgSleep1"};
  Game g;
  g.advanceTo(seconds(12.345));
  // A busy scene: every picture, label and button shows but those that would refuse the night
  // or that the night shows, and every timer runs but the night's own.
  for (auto* c : g->images) c->visible = !awayBefore.count(c->name);
  // Labels with the counter flag stay hidden; every other label shows.
  for (auto* c : g->labels) c->visible = !c->counter;
  for (auto* c : g->buttons) c->visible = true;
  for (auto* t : g->timers) t->start();
  // tmrSleep is stopped so that the night's start of it shows up as "+tmrSleep" in the diff below.
  g->tmrSleep.stop();
  g->mnuDaytime.enabled = g->mnuNighttime.enabled = true;
  g->imgstage2.left = 1500;
  std::vector<form::Placed> placesBefore;
  for (auto* c : g->images) placesBefore.push_back(*c);
  std::vector<std::string> captionsBefore;
  for (auto* c : g->labels) captionsBefore.push_back(c->caption);
  const auto shownBefore = shownControls(g.s);
  const auto runningBefore = runningTimers(g.s);
  const auto soundsBefore = g.sound.played.size();

  g.choose("mnuNighttime");

  // comeAndGone marks controls that appeared with "+" and controls that vanished with "-"; the
  // exact set proves nothing else was shown or hidden.
  EXPECT_EQ(comeAndGone(shownBefore, shownControls(g.s)),
            (std::set<std::string>{"+imgMoon", "+imgSleep1", "-imgstage2", "-imgStage2B",
                                   "-imgGrass", "-imgSun", "-cmdFeed", "-cmdCandy", "-cmdMed",
                                   "-cmdClean", "-cmdPlay"}));
  EXPECT_EQ(comeAndGone(runningBefore, runningTimers(g.s)),
            (std::set<std::string>{"+tmrSleep", "-tmrOnPoop", "-tmrOnPoop2", "-tmrOnPoop3",
                                   "-tmrOnPoop4", "-tmrPoop2", "-tmrPoop", "-tmrPoop4",
                                   "-tmrPoop3", "-tmrBars", "-tmrBars3", "-tmrBars2",
                                   "-tmrStage2", "-tmrStage2B"}));
  EXPECT_EQ(g->Picture1.backColor, form::kBlack);
  // Only the right-facing pet moves, to where it will wake.
  for (std::size_t i = 0; i < g->images.size(); ++i) {
    const form::Image& now = *g->images[i];
    SCOPED_TRACE(now.name);
    // Only imgstage2's left edge may change, and only to 0; every other position and size must
    // stay as recorded.
    EXPECT_EQ(now.left, now.name == "imgstage2" ? 0 : placesBefore[i].left);
    EXPECT_EQ(now.top, placesBefore[i].top);
    EXPECT_EQ(now.width, placesBefore[i].width);
    EXPECT_EQ(now.height, placesBefore[i].height);
  }
  for (std::size_t i = 0; i < g->labels.size(); ++i)
    EXPECT_EQ(g->labels[i]->caption, captionsBefore[i]) << g->labels[i]->name;
  EXPECT_TRUE(g->mnuNighttime.enabled);
  EXPECT_TRUE(g->mnuDaytime.enabled);
  EXPECT_EQ(g.sound.played.size(), soundsBefore);
  EXPECT_TRUE(g.beeper.beeps.empty());
}

TEST(NightTime, AtMomentsOfAPetLeftAloneFromTheHatch) {
  struct Row {
    double at;  // seconds after the hatch
    const char* moment;
    Outcome outcome;
  } rows[] = {
      {0.5, "the hatchling, before the walk's first step", Outcome::Nothing},
      {10.5, "walking left", Outcome::Asleep},
      {20.5, "walking right", Outcome::Asleep},
      {60.249, "dropping 1 scheduled, not yet on the floor", Outcome::Asleep},
      {60.25, "dropping 1 in frame A", Outcome::Nothing},
      {60.5, "dropping 1 in frame B", Outcome::CleanUpText},
      {60.75, "dropping 1 in frame A again", Outcome::Nothing},
      {120.5, "droppings 1 and 2 in frame B", Outcome::CleanUpText},
      {180.25, "three droppings in frame A", Outcome::Nothing},
      {240.25, "ill from the droppings", Outcome::Greyed},
  };
  // Each row starts a fresh game, so one moment's result cannot leak into the next. For example,
  // at 60.25 s dropping 1 is in frame A and the result is Nothing, while at 60.5 s it is in frame
  // B and the text shows.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.moment);
    Game g;
    const Millis h = nameAndHatch(g);
    g.advanceTo(h + seconds(r.at));
    expectNightTime(g, r.outcome);
  }
}

// The rows show a priority order. Illness greys the item whatever else holds, so "ill with
// droppings in frame B" gives Greyed and not the text. Next, no walking picture gives Nothing,
// even with droppings in frame B. A dropping in frame A then gives Nothing and one in frame B
// gives the text. Only a clean floor with a walking picture shown sends the pet to sleep.
TEST(NightTime, TheFirstTestThatHoldsDecides) {
  struct Row {
    const char* situation;
    bool ill, dead, facingRight, facingLeft;  // the last two: which walking pictures show
    std::vector<std::string> droppings;       // the droppings' frames that show
    Outcome outcome;
  } rows[] = {
      {"ill", true, false, true, false, {}, Outcome::Greyed},
      {"ill and out of sight", true, false, false, false, {}, Outcome::Greyed},
      {"ill, dead and walking again", true, true, true, false, {}, Outcome::Greyed},
      {"ill with droppings in frame B", true, false, true, false, {"imgPoop1B"}, Outcome::Greyed},
      {"out of sight during an action", false, false, false, false, {}, Outcome::Nothing},
      {"out of sight, droppings in frame B", false, false, false, false, {"imgPoop1B", "imgPoop2B"},
       Outcome::Nothing},
      {"dead, out of sight", false, true, false, false, {}, Outcome::Nothing},
      {"dead, walking again", false, true, true, false, {}, Outcome::CleanUpText},
      {"dead, walking again by a dropping in frame A", false, true, false, true, {"imgPoop1"},
       Outcome::CleanUpText},
      {"dropping 3 in frame A", false, false, false, true, {"imgPoop3"}, Outcome::Nothing},
      {"dropping 3 in frame B", false, false, false, true, {"imgPoop3B"}, Outcome::CleanUpText},
      {"dropping 2 in frame B", false, false, true, false, {"imgPoop2B"}, Outcome::CleanUpText},
      {"one of two droppings in frame A", false, false, true, false, {"imgPoop1B", "imgPoop2"},
       Outcome::Nothing},
      {"one of three droppings in frame A", false, false, true, false,
       {"imgPoop1B", "imgPoop2B", "imgPoop3"}, Outcome::Nothing},
      {"three droppings in frame B", false, false, true, false,
       {"imgPoop1B", "imgPoop2B", "imgPoop3B"}, Outcome::CleanUpText},
      {"both walking pictures, clean floor", false, false, true, true, {}, Outcome::Asleep},
      {"standing left for a meal, clean floor", false, false, false, true, {}, Outcome::Asleep},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    Game g;
    const Millis h = nameAndHatch(g);
    // At 20.5 s the pet walks right on a clean floor, which the earlier test gives as Asleep, so
    // only the fields this row sets decide the result.
    g.advanceTo(h + seconds(20.5));
    g->imgSkull.visible = r.ill;
    g->imgTomb.visible = r.dead;
    g->imgstage2.visible = r.facingRight;
    g->imgStage2B.visible = r.facingLeft;
    for (const std::string& frame : r.droppings) g->image(frame)->visible = true;
    expectNightTime(g, r.outcome);
  }
}

TEST(NightTime, TwiceInARowTheSecondDoesNothing) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(20.5));
  expectNightTime(g, Outcome::Asleep);
  // The scene is already night here, so the second choice must leave everything unchanged.
  g.advanceTo(h + seconds(20.8));
  expectNightTime(g, Outcome::Nothing);
}

TEST(NightTime, AnIllPetGreysTheItemOutForTheRestOfTheRun) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(20.5));
  g->imgSkull.visible = true;
  g.choose("mnuNighttime");
  EXPECT_FALSE(g->mnuNighttime.enabled);
  // Cured, with a clean floor: Ctrl+N still does nothing, and the pet walks on by day.
  g.advanceTo(h + seconds(21.5));
  g->imgSkull.visible = false;
  // Later choices, up to 20 minutes after the hatch, leave the item greyed; the white backColor
  // below shows the night never began.
  for (Millis at : {seconds(21.5), seconds(22), minutes(20)}) {
    g.advanceTo(h + at);
    g.choose("mnuNighttime");
  }
  EXPECT_FALSE(g->mnuNighttime.enabled);
  EXPECT_TRUE(g->mnuDaytime.enabled);
  EXPECT_FALSE(g->tmrSleep.running());
  EXPECT_EQ(g->Picture1.backColor, form::kWhite);
}

TEST(NightTime, ThroughTheNightNothingSinksFallsOrWalksButThePetAges) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(20.5));
  // As if fed and played with, so that sinking gauges would show.
  g->imgHungrybar.top = 4560;
  g->imgHappybar.top = 4800;
  g.choose("mnuNighttime");
  const std::string alerts = g->lblBars2.caption;
  // Thirty-one minutes after the hatch, long enough for the age to tick over.
  g.advanceTo(h + minutes(31));

  EXPECT_EQ(dayOrNight(g.s), "night");
  EXPECT_EQ(g->imgHungrybar.top, 4560);
  EXPECT_EQ(g->imgHappybar.top, 4800);
  EXPECT_EQ(g->lblBars2.caption, alerts);
  // Only the hatch's first poll and beep series may be heard; the night silences the gauge alerts.
  EXPECT_EQ(g.sound.count("c:\\foodsound"), 1);  // the hatch's first poll only
  EXPECT_EQ(g.beeper.beeps, seriesFrom(h));  // the hatch's four beeps only
  for (auto* c : {&g->imgPoop1, &g->imgPoop2, &g->imgPoop3, &g->imgPoop1B, &g->imgPoop2B,
                  &g->imgPoop3B, &g->imgSkull, &g->imgstage2, &g->imgStage2B})
    EXPECT_FALSE(c->visible) << c->name;
  EXPECT_EQ(g->imgstage2.left, 0);
  // A year older: the hidden walking pictures have grown, the sleeping faces have not.
  EXPECT_EQ(g->lblAgeNo.caption, "1");
  EXPECT_EQ(g->imgstage2.width, 801);
  EXPECT_EQ(g->imgStage2B.height, 1032);
  EXPECT_EQ(g->imgSleep1.width, 1335);
  EXPECT_EQ(g->imgSleep2.height, 1200);
}

}  // namespace
