/*
 * Drives a simulated game past the hatch and checks the droppings: which of the two alternating
 * frames of each of three droppings shows, when the skull of illness appears, and which beeps
 * follow. The first test walks a table of times after the hatch. The second clears the illness
 * before each minute mark and watches it come back. The third wraps the timers' tick handlers so
 * that checks run inside every tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/beeps.h"
#include "tests/support/scene_state.h"

namespace {

using form::Millis;
using peblet_test::beepsBetween;
using peblet_test::Game;
using peblet_test::nameAndHatch;
using peblet_test::seconds;
using peblet_test::seriesFrom;

// "A" or "B" for the frame of a dropping that shows, "-" for none, "AB" for both.
std::string frames(const form::Image& a, const form::Image& b) {
  std::string shown = std::string(a.visible ? "A" : "") + (b.visible ? "B" : "");
  return shown.empty() ? "-" : shown;
}

// A dropping appears 250 ms after each minute mark, and all droppings flicker in step. The fourth
// minute brings illness with the three droppings still lying. Rows 1 ms apart pin each boundary:
// 60.249 s shows nothing and 60.25 s shows frame A.
TEST(Droppings, LeftAloneOneAMinuteThenIllness) {
  Game g;
  const Millis h = nameAndHatch(g);
  struct Row {
    double at;  // seconds after the hatch
    const char* dropping1;
    const char* dropping2;
    const char* dropping3;
    bool ill;
  } rows[] = {
      {60.249, "-", "-", "-", false}, {60.25, "A", "-", "-", false},
      {60.5, "B", "-", "-", false},   {60.75, "A", "-", "-", false},
      {120.249, "B", "-", "-", false}, {120.25, "A", "A", "-", false},
      {120.5, "B", "B", "-", false},  {180.249, "B", "B", "-", false},
      {180.25, "A", "A", "A", false}, {180.5, "B", "B", "B", false},
      {240.249, "B", "B", "B", false}, {240.25, "A", "A", "A", true},
  };
  for (const Row& r : rows) {
    g.advanceTo(h + seconds(r.at));
    SCOPED_TRACE(r.at);
    EXPECT_EQ(frames(g->imgPoop1, g->imgPoop1B), r.dropping1);
    EXPECT_EQ(frames(g->imgPoop2, g->imgPoop2B), r.dropping2);
    EXPECT_EQ(frames(g->imgPoop3, g->imgPoop3B), r.dropping3);
    EXPECT_EQ(g->imgSkull.visible, r.ill);
  }
  EXPECT_FALSE(g->tmrPoop3.running());
}

TEST(Droppings, IllAgainWithTheAlarmEveryMinuteWhileTheyLie) {
  Game g;
  const Millis h = nameAndHatch(g);
  for (int minute = 5; minute <= 7; ++minute) {
    SCOPED_TRACE(minute);
    const Millis tick = h + seconds(60 * minute);
    g.advanceTo(tick - seconds(1));
    g->imgSkull.visible = false;  // as the medicine cures it
    g->imgHappybar.top = 4320;    // a happy pet, so the minute tick itself sounds no alarm
    // The illness is due 250 ms after the minute mark: still absent at 249 ms, shown at 250.
    g.advanceTo(tick + 249);
    EXPECT_FALSE(g->imgSkull.visible);
    g.advanceTo(tick + 250);
    EXPECT_TRUE(g->imgSkull.visible);
    g.advanceTo(tick + seconds(2));
    // Only the series starting with the illness at tick + 250 may sound in the window, so the
    // minute tick itself beeped nothing.
    EXPECT_EQ(beepsBetween(g, tick - seconds(1), tick + seconds(2)), seriesFrom(tick + 250));
  }
}

TEST(Droppings, FramesNeverTogetherAndEveryChainTickShowsTheCareButtons) {
  Game g;
  form::CommandButton* careButtons[] = {&g->cmdFeed, &g->cmdCandy, &g->cmdMed, &g->cmdClean,
                                        &g->cmdPlay};
  form::Timer* chain[] = {&g->tmrOnPoop, &g->tmrOnPoop2, &g->tmrOnPoop3, &g->tmrOnPoop4,
                          &g->tmrPoop2,  &g->tmrPoop,    &g->tmrPoop4,   &g->tmrPoop3};
  int chainTicks = 0;
  for (form::Timer* t : chain) {
    // Another action has just hidden the buttons; the chain's tick brings them back.
    t->onTick = [&, t, tick = t->onTick] {
      for (auto* b : careButtons) b->visible = false;
      tick();
      ++chainTicks;
      for (auto* b : careButtons) EXPECT_TRUE(b->visible) << t->name() << " at " << g.now();
    };
  }
  // These wrappers go round the chain wrappers too, so the frame checks also follow those ticks.
  // The guard skips timers that have no handler.
  for (form::Timer* t : g->timers) {
    t->onTick = [&, t, tick = t->onTick] {
      if (tick) tick();
      EXPECT_FALSE(g->imgPoop1.visible && g->imgPoop1B.visible) << t->name() << " at " << g.now();
      EXPECT_FALSE(g->imgPoop2.visible && g->imgPoop2B.visible) << t->name() << " at " << g.now();
      EXPECT_FALSE(g->imgPoop3.visible && g->imgPoop3B.visible) << t->name() << " at " << g.now();
    };
  }
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(600));
  // 4 scheduler ticks a minute and 4 flicker ticks a second per dropping: the checks ran.
  EXPECT_GT(chainTicks, 4000);
}

}  // namespace
