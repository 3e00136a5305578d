/*
 * Tests how form::Clock runs Timers, using a Ticks helper that logs each tick as name@time. A
 * Timer takes a name, a place, an interval in ms and whether it runs at load. The clock fires each
 * due tick as it advances, and ticks due together run in ascending place. The cases fix the rules
 * handlers rely on: restarting, stopping a timer that is already due, chains started from a tick,
 * a late wake, the minimum period and halting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/timers.h"

namespace {

using form::Clock;
using form::Millis;
using form::Timer;

// A few timers on one clock that write down every tick as "name@time".
struct Ticks {
  Clock clock;
  std::vector<std::string> log;
  void watch(Timer& t) {
    clock.add(t);
    // The logging handler is set only if none is bound yet, so tests that set their own handler
    // first keep it.
    if (!t.onTick) t.onTick = [this, &t] { note(t); };
  }
  void note(const Timer& t) { log.push_back(t.name() + "@" + std::to_string(clock.now())); }
};

TEST(Timers, FirstTickOneIntervalAfterStartThenEveryInterval) {
  Ticks k;
  // Started at 100 with a 300 ms interval, it ticks at 400, 700 and 1000.
  Timer a("a", 1, 300, false);
  k.watch(a);
  k.clock.advanceTo(100);
  a.start();
  k.clock.advanceTo(1000);
  EXPECT_EQ(k.log, (std::vector<std::string>{"a@400", "a@700", "a@1000"}));
}

TEST(Timers, RunningAtLoadCountsFromStartUp) {
  Ticks k;
  Timer a("a", 1, 10000, true);
  k.watch(a);
  k.clock.advanceTo(20000);
  EXPECT_EQ(k.log, (std::vector<std::string>{"a@10000", "a@20000"}));
}

TEST(Timers, StartingARunningTimerKeepsItsCountdown) {
  Ticks k;
  Timer a("a", 1, 1000, false);
  k.watch(a);
  a.start();
  k.clock.advanceTo(600);
  // Starting a timer that is already running is ignored, so the tick stays at 1000 and does not
  // move to 1600.
  a.start();
  k.clock.advanceTo(1000);
  EXPECT_EQ(k.log, (std::vector<std::string>{"a@1000"}));
}

TEST(Timers, StopThenStartInOneHandlerGivesAFullInterval) {
  Ticks k;
  Timer a("a", 1, 1000, false);
  Timer restarter("restarter", 2, 600, false);
  k.watch(a);
  // At 600 a stop followed by a start resets the countdown, so the tick due at 1000 never comes.
  restarter.onTick = [&] {
    a.stop();
    a.start();
    restarter.stop();
  };
  k.watch(restarter);
  a.start();
  restarter.start();
  k.clock.advanceTo(2000);
  EXPECT_EQ(k.log, (std::vector<std::string>{"a@1600"}));
}

TEST(Timers, AStoppedTimerNeverTicksEvenWhenAlreadyDue) {
  Ticks k;
  Timer first("first", 1, 500, false);
  Timer second("second", 2, 500, false);
  // Both are due at 500, but first has the lower place and stops second before it runs.
  first.onTick = [&] {
    k.note(first);
    second.stop();
  };
  k.watch(first);
  k.watch(second);
  first.start();
  second.start();
  k.clock.advanceTo(2000);
  EXPECT_EQ(k.log, (std::vector<std::string>{"first@500", "first@1000", "first@1500", "first@2000"}));
  second.stop();  // stopping a stopped timer changes nothing
  EXPECT_FALSE(second.running());
}

TEST(Timers, TicksDueTogetherRunByAscendingPlace) {
  Ticks k;
  Timer late("late", 46, 30000, false);
  Timer early("early", 44, 500, false);
  Timer middle("middle", 45, 1000, false);
  k.watch(late);
  k.watch(early);
  k.watch(middle);
  late.start();
  middle.start();
  early.start();
  k.clock.advanceTo(29999);
  k.log.clear();
  k.clock.advanceTo(30000);
  // 30000 is a multiple of all three intervals; the start order 46, 45, 44 does not affect the
  // order of the ticks.
  EXPECT_EQ(k.log, (std::vector<std::string>{"early@30000", "middle@30000", "late@30000"}));
}

TEST(Timers, ATimerStartedByATickCountsFromThatTick) {
  Ticks k;
  Timer chain("chain", 9, 100, false);
  Timer starter("starter", 1, 250, false);
  k.watch(chain);
  // chain, started inside the 250 tick, counts its 100 ms from 250.
  starter.onTick = [&] {
    k.note(starter);
    chain.start();
    starter.stop();
  };
  k.watch(starter);
  starter.start();
  k.clock.advanceTo(460);
  EXPECT_EQ(k.log, (std::vector<std::string>{"starter@250", "chain@350", "chain@450"}));
}

TEST(Timers, ALateWakeGivesOneTickAndKeepsTheRhythm) {
  Ticks k;
  Timer fast("fast", 2, 100, false);
  Timer slow("slow", 1, 1000, false);
  k.watch(fast);
  k.watch(slow);
  fast.start();
  slow.start();
  k.clock.wakeAt(2350);
  // Each overdue timer ticks once, the one due first first.
  EXPECT_EQ(k.log, (std::vector<std::string>{"fast@2350", "slow@2350"}));
  // The next dues stay on each timer's own grid of multiples of its interval.
  EXPECT_EQ(fast.due(), 2400);
  EXPECT_EQ(slow.due(), 3000);
  k.clock.advanceTo(3000);
  EXPECT_EQ(k.log.size(), 2u + 6u + 2u);  // fast at 2400..2900, then both at 3000
  // At 3000 both are due and place 1 goes first, so slow comes before fast.
  EXPECT_EQ(k.log.back(), "fast@3000");
}

TEST(Timers, IntervalOneIsTheShortestPeriod) {
  Ticks k;
  Timer clockTimer("clock", 30, 1, true);
  k.watch(clockTimer);
  k.clock.advanceTo(1000);
  // An interval of 1 ticks once per minimum period.
  EXPECT_EQ(static_cast<Millis>(k.log.size()), 1000 / form::kMinimumPeriodMs);
  EXPECT_GE(form::kMinimumPeriodMs, 15);
  EXPECT_LE(form::kMinimumPeriodMs, 55);
}

TEST(Timers, NothingTicksAfterTheClockHalts) {
  Ticks k;
  Timer a("a", 2, 100, true);
  Timer quitter("quitter", 1, 100, true);
  // The quitter has place 1, so it runs before a, which is due at the same time.
  quitter.onTick = [&] { k.clock.halt(); };
  k.watch(quitter);
  k.watch(a);
  k.clock.advanceTo(1000);
  EXPECT_TRUE(k.log.empty());  // a was due with the quitter but comes after it
  EXPECT_FALSE(k.clock.nextDue().has_value());
}

}  // namespace

// A tick is worth a wake while its timer runs and has a handler, unless whoever bound the handler
// says the tick is not seen just now.
TEST(Timers, ATickNeedsAWakeUnlessItsBinderSaysItIsUnseen) {
  Ticks k;
  Timer t("t", 1, 100, false);
  Timer silent("silent", 2, 100, true);
  k.watch(t);
  // Added to the clock without watch, so this timer has no handler.
  k.clock.add(silent);
  EXPECT_FALSE(t.needsWake());  // stopped
  t.start();
  EXPECT_TRUE(t.needsWake());
  bool seen = false;
  t.tickIsSeen = [&] { return seen; };
  EXPECT_FALSE(t.needsWake());
  seen = true;
  EXPECT_TRUE(t.needsWake());
  EXPECT_FALSE(silent.needsWake());  // no handler
}
