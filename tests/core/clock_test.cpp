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

TEST(Clock, TheDeathDateIsTheDayOfTheDeath) {
  Game g;
  g.advanceTo(10000);
  EXPECT_EQ(g->lblDate2.caption, "");
  // The pet dies between two ticks of the clock.
  g->imgTomb.visible = true;
  g.advanceTo(10000 + kTick - 1);
  EXPECT_EQ(g->lblDate2.caption, "");
  g.advanceTo(10000 + kTick);
  EXPECT_EQ(g->lblDate2.caption, "14/12/2026");
  // Left open past midnight, the tombstone keeps the day of the death.
  g.calendar.date = "15/12/2026";
  g.advanceTo(10000 + 2 * kTick);
  EXPECT_EQ(g->lblDate2.caption, "14/12/2026");
  EXPECT_EQ(g->lblDate.caption, "14/12/2026");
}

// The machine wakes for a tick of the clock only when it writes something in sight: the time of
// day lies below the window, and each tombstone text is written before the tombstone shows it,
// but for the death date. The rule follows what the clock writes, should any of it come into view.
TEST(Clock, ItsTickWakesTheMachineOnlyWhenItWritesSomethingInSight) {
  using app::frmPeblet;
  struct Case {
    const char* what;
    void (*set)(frmPeblet&);
    bool seen;
    bool seenAfterATick;
  };
  const Case cases[] = {
      {"the title screen", [](frmPeblet&) {}, false, false},
      {"the clock row shown below the window", [](frmPeblet& s) { s.lblTimeNo.visible = true; }, false, false},
      {"the clock row moved into sight", [](frmPeblet& s) { s.lblTimeNo.visible = true, s.lblTimeNo.top = 5000; },
       true, true},
      {"a tombstone before the clock's tick", [](frmPeblet& s) { s.imgTomb.visible = s.lblDate2.visible = true; },
       true, false},
      {"a birth date in sight before its tick",
       [](frmPeblet& s) { s.lblDate.visible = true, s.lblDate.caption = ""; }, true, false},
      {"a name in sight before its tick",
       [](frmPeblet& s) { s.lblDieName.visible = true, s.lblName2.caption = "Bob"; }, true, false},
      {"no name yet, in sight", [](frmPeblet& s) { s.lblDieName.visible = true; }, false, false},
  };
  for (const Case& c : cases) {
    Game g;
    g.advanceTo(kTick);  // the birth date is written
    c.set(g.s);
    EXPECT_EQ(g->tmrTime.needsWake(), c.seen) << c.what;
    g.advanceBy(kTick);
    EXPECT_EQ(g->tmrTime.needsWake(), c.seenAfterATick) << c.what << ", after a tick";
  }
}

// The clock is the one timer whose ticks are mostly unseen; every other bound timer wakes the
// machine whenever it runs, and tmrNight, with no handler, never.
TEST(Clock, EveryOtherTimerWakesTheMachineWhileItRuns) {
  Game g;
  for (form::Timer* t : g->timers) {
    if (t == &g->tmrTime) continue;
    t->start();
    EXPECT_EQ(t->needsWake(), t != &g->tmrNight) << t->name();
  }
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
