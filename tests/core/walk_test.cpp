#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/game.h"
#include "tests/support/scene_state.h"

namespace {

using peblet_test::Game;
using peblet_test::nameAndHatch;
using peblet_test::petShown;
using peblet_test::seconds;

std::string right(int left) { return "imgstage2@" + std::to_string(left); }
std::string leftward(int left) { return "imgStage2B@" + std::to_string(left); }

// Another part of the game leaves one picture walking from `from` with its timer just started.
void walkFrom(app::frmPeblet& s, form::Timer& walk, form::Image& walker, int from) {
  s.tmrStage2.stop(), s.tmrStage2B.stop();
  s.imgstage2.visible = s.imgStage2B.visible = false;
  walker.left = from, walker.visible = true;
  walk.start();
}

TEST(Walk, FromTheHatchThroughTwoOrdinaryLaps) {
  Game g;
  const form::Millis hatch = nameAndHatch(g);
  struct Row {
    form::Millis after;
    std::string shown;
  };
  std::vector<Row> rows = {{999, "imgStage1E@2040"}, {1000, right(2505)}, {2000, right(2805)},
                           {3000, right(3105)},      {4000, right(3405)}, {5000, leftward(3360)}};
  for (int tick = 1; tick <= 11; ++tick) rows.push_back({seconds(5 + tick), leftward(3360 - 300 * tick)});
  // From 17 s the ordinary lap of 27 s: a right leg from 0 to 3600, a left one from 4080 to 180.
  for (int lap = 0; lap < 2; ++lap)
    for (int tick = 0; tick < 27; ++tick)
      rows.push_back({seconds(17 + 27 * lap + tick),
                      tick <= 12 ? right(300 * tick) : leftward(4080 - 300 * (tick - 13))});
  rows.push_back({seconds(17 + 54), right(0)});

  for (const Row& row : rows) {
    SCOPED_TRACE(row.after);
    g.advanceTo(hatch + row.after);
    EXPECT_EQ(petShown(g.s), row.shown);
    EXPECT_NE(g->tmrStage2.running(), g->tmrStage2B.running());
  }
}

TEST(Walk, EveryLegSteps300ASecondUntilItsTurn) {
  struct Leg {
    const char* situation;
    bool rightwards;
    int from;
    std::vector<int> steps;  // the walker's Left after each move; the next tick turns
  } legs[] = {
      {"an ordinary right leg", true, 0, {300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3000, 3300, 3600}},
      {"the hatch", true, 2205, {2505, 2805, 3105, 3405}},
      {"one step short of the turn", true, 3359, {3659}},
      {"at the turn", true, 3360, {}},
      {"an ordinary left leg", false, 4080, {3780, 3480, 3180, 2880, 2580, 2280, 1980, 1680, 1380, 1080, 780, 480, 180}},
      {"the end of a meal", false, 1200, {900, 600, 300, 0}},
      {"one step short of the turn", false, 241, {-59}},
      {"at the turn", false, 240, {}},
      {"the end of a candy", false, 0, {}},
  };
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.situation);
    Game g;
    form::Timer& walk = leg.rightwards ? g->tmrStage2 : g->tmrStage2B;
    form::Timer& other = leg.rightwards ? g->tmrStage2B : g->tmrStage2;
    form::Image& walker = leg.rightwards ? g->imgstage2 : g->imgStage2B;
    form::Image& next = leg.rightwards ? g->imgStage2B : g->imgstage2;
    next.left = 1500;
    walkFrom(g.s, walk, walker, leg.from);
    std::vector<int> steps;
    while (walk.running() && steps.size() < 20) {
      g.advanceBy(1000);
      if (walk.running()) steps.push_back(walker.left);
    }
    EXPECT_EQ(steps, leg.steps);
    // The turn: the other picture shows where it was left, the walker waits at its new start.
    EXPECT_EQ(petShown(g.s), next.name + "@1500");
    EXPECT_EQ(walker.left, leg.rightwards ? 0 : 4080);
    EXPECT_TRUE(other.running());
  }
}

TEST(Walk, BothTimersRunningAndTheRightwardTurnComesFirst) {
  // As the end of the medicine leaves it: the pet at the right facing left, both timers started.
  Game g;
  g.advanceTo(1000);
  g->imgstage2.left = 0;
  walkFrom(g.s, g->tmrStage2B, g->imgStage2B, 4080);
  g->tmrStage2.start();
  struct Row {
    int second;
    std::string shown;
    int hiddenRightLeft;
  } rows[] = {{1, leftward(3780), 300},  {12, leftward(480), 3600}, {13, leftward(180), 0},
              {14, right(0), 0},         {15, right(300), 300}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.second);
    g.advanceTo(1000 + seconds(row.second));
    EXPECT_EQ(petShown(g.s), row.shown);
    EXPECT_EQ(g->imgstage2.left, row.hiddenRightLeft);
    EXPECT_EQ(g->tmrStage2B.running(), row.second < 14);
    EXPECT_EQ(g->tmrStage2.running(), row.second < 13 || row.second >= 14);
  }
}

TEST(Walk, BothTimersRunningAndTheLeftwardTurnComesFirst) {
  // Half a second after the first left leg's fifth step, another part shows the right-facing pet
  // where the last turn left it and starts its walk, as "Daytime" does.
  Game g;
  const form::Millis hatch = nameAndHatch(g);
  g.advanceTo(hatch + seconds(10.5));
  g->imgstage2.visible = true;
  g->tmrStage2.start();
  struct Row {
    double second;
    std::string shown;
    int hiddenRightLeft;
  } rows[] = {{10.5, right(0) + "+" + leftward(1860), 0},
              {11, leftward(1560), 0},
              {16.5, leftward(60), 1800},
              {17, right(1800), 1800},
              {17.5, right(2100), 2100}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.second);
    g.advanceTo(hatch + seconds(row.second));
    EXPECT_EQ(petShown(g.s), row.shown);
    EXPECT_EQ(g->imgstage2.left, row.hiddenRightLeft);
    EXPECT_EQ(g->tmrStage2B.running(), row.second < 17);
  }
  EXPECT_EQ(g->imgStage2B.left, 4080);
  EXPECT_TRUE(g->tmrStage2.running());
}

TEST(Growth, AYearAnd231TwipsEveryThirtyMinutes) {
  using Size = std::pair<int, int>;  // width, height
  struct Row {
    int minutes;
    const char* age;
    const char* grow;
    Size right, left, eating;
  } rows[] = {
      {1, "0", "1", {570, 480}, {615, 480}, {645, 480}},
      {29, "0", "29", {570, 480}, {615, 480}, {645, 480}},
      // The height comes from the width just written: 801 x 1032, not 801 x 801 or 801 x 711.
      {30, "1", "0", {801, 1032}, {1032, 1032}, {1032, 1032}},
      {31, "1", "1", {801, 1032}, {1032, 1032}, {1032, 1032}},
      {60, "2", "0", {1032, 1263}, {1263, 1263}, {1263, 1263}},
      {300, "10", "0", {2880, 3111}, {3111, 3111}, {3111, 3111}},
  };
  Game g;
  const form::Millis hatch = nameAndHatch(g);
  auto size = [](const form::Image& i) { return Size{i.width, i.height}; };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.minutes);
    g.advanceTo(hatch + peblet_test::minutes(row.minutes));
    EXPECT_EQ(g->lblAgeNo.caption, row.age);
    EXPECT_EQ(g->lblGrow.caption, row.grow);
    EXPECT_EQ(size(g->imgstage2), row.right);
    EXPECT_EQ(size(g->imgStage2B), row.left);
    EXPECT_EQ(size(g->imgStage2C), row.eating);
  }
}

}  // namespace
