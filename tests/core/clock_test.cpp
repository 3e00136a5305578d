#include <gtest/gtest.h>

#include "tests/support/game.h"
#include "tests/support/scene_state.h"

namespace {

using peblet_test::Game;

// The clock's ticks fall on every multiple of its period from start-up.
constexpr form::Millis kTick = form::kMinimumPeriodMs;

TEST(Clock, TheTimeOfDayIsRewrittenOnEveryTick) {
  Game g;
  g.calendar.time = "23:59:58";
  g.advanceTo(kTick - 1);
  EXPECT_EQ(g->lblTimeNo.caption, "");
  g.advanceTo(kTick);
  EXPECT_EQ(g->lblTimeNo.caption, "23:59:58");
  g.calendar.time = "23:59:59";
  g.advanceTo(2 * kTick - 1);
  EXPECT_EQ(g->lblTimeNo.caption, "23:59:58");
  g.advanceTo(2 * kTick);
  EXPECT_EQ(g->lblTimeNo.caption, "23:59:59");
}

TEST(Clock, TheClockRowIsShownFromStartGameButLiesBelowTheWindow) {
  Game g;
  g.type("Bob");
  g.click("cmdDone");
  EXPECT_TRUE(g->lblEarth.visible);
  EXPECT_TRUE(g->lblTimeNo.visible);
  EXPECT_GE(g->lblEarth.top, app::frmPeblet::kClientHeight);
  EXPECT_GE(g->lblTimeNo.top, app::frmPeblet::kClientHeight);
}

TEST(Clock, TheBirthDateIsTheDayOfStartUpNotOfTheHatch) {
  Game g;
  g.calendar.date = "31/12/2026";
  g.advanceTo(kTick);
  EXPECT_EQ(g->lblDate.caption, "31/12/2026");
  // Midnight passes before the pet is even named.
  g.calendar.date = "01/01/2027";
  peblet_test::nameAndHatch(g, "Bob", 5000);
  g.advanceBy(peblet_test::minutes(2));
  EXPECT_EQ(g->lblDate.caption, "31/12/2026");
  EXPECT_EQ(g->lblDate2.caption, "");
}

TEST(Clock, TheDeathDateFollowsTheCalendarWhileTheTombstoneStands) {
  Game g;
  g.advanceTo(10000);
  EXPECT_EQ(g->lblDate2.caption, "");
  // The pet dies between two ticks of the clock.
  g->imgTomb.visible = true;
  g.advanceTo(10000 + kTick - 1);
  EXPECT_EQ(g->lblDate2.caption, "");
  g.advanceTo(10000 + kTick);
  EXPECT_EQ(g->lblDate2.caption, "14/12/2026");
  // Left open past midnight, the tombstone shows the new day from the next tick on.
  g.calendar.date = "15/12/2026";
  g.advanceTo(10000 + 2 * kTick);
  EXPECT_EQ(g->lblDate2.caption, "15/12/2026");
  EXPECT_EQ(g->lblDate.caption, "14/12/2026");
}

TEST(Clock, TheNameGoesOnTheTombstoneOnTheFirstTickAfterStartGame) {
  Game g;
  const form::Millis click = 20 * kTick + 7;
  g.advanceTo(click);
  EXPECT_EQ(g->lblDieName.caption, "");
  g.type(" Bo b ");
  g.click("cmdDone");
  EXPECT_EQ(g->lblDieName.caption, "");
  g.advanceTo(21 * kTick);
  EXPECT_EQ(g->lblDieName.caption, " Bo b ");
  // Once in place it is never rewritten.
  g->lblName2.caption = "Other";
  g.advanceBy(10 * kTick);
  EXPECT_EQ(g->lblDieName.caption, " Bo b ");
}

}  // namespace
