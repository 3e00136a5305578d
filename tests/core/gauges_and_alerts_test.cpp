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
using peblet_test::minutes;
using peblet_test::seconds;
using peblet_test::seriesFrom;

constexpr int kFull = 4320;
constexpr int kEmpty = 5280;

TEST(GaugesAndAlerts, NeverCaredForAlertsTwoAtATimeAndTheCountSkipsFive) {
  Game g;
  const Millis h = nameAndHatch(g);
  struct Row {
    double at;  // seconds after the hatch
    const char* alerts;
    int foodsounds;
    bool texts;
    bool polling;
  } rows[] = {
      {3.999, "", 0, false, true},   {4, "2", 1, true, false},       {59.999, "2", 1, true, false},
      {60, "2", 1, true, true},      {63.999, "2", 1, true, true},   {64, "4", 2, true, false},
      {124, "6", 3, true, false},    {184, "8", 4, true, false},     {244, "10", 5, true, false},
      {784, "28", 14, true, false},
  };
  for (const Row& r : rows) {
    g.advanceTo(h + seconds(r.at));
    SCOPED_TRACE(r.at);
    EXPECT_EQ(g->lblBars2.caption, r.alerts);
    EXPECT_EQ(g.sound.count("c:\\foodsound"), r.foodsounds);
    EXPECT_EQ(g->lblWantfood.visible, r.texts);
    EXPECT_EQ(g->lblWantplay.visible, r.texts);
    EXPECT_EQ(g->tmrBars2.running(), r.polling);
    EXPECT_EQ(g->imgHappybar.top, kEmpty);
    EXPECT_EQ(g->imgHungrybar.top, kEmpty);
    // Never ill from neglect: until the droppings do it at 240.25 s the skull stays away.
    if (r.at < 240.25) {
      EXPECT_FALSE(g->imgSkull.visible);
    }
  }
  for (const auto& played : g.sound.played) {
    if (played.name != "c:\\foodsound") continue;
    EXPECT_EQ(played.flags, form::kPlayAsync);
    EXPECT_EQ((played.at - h) % minutes(1), seconds(4));
  }
  // Four beeps at the hatch and four every minute, the droppings' illness at 4:00 joining in.
  std::vector<Millis> expected;
  for (int minute = 0; minute <= 5; ++minute)
    for (Millis beep : seriesFrom(h + minutes(minute))) expected.push_back(beep);
  EXPECT_EQ(beepsBetween(g, h, h + minutes(5) + seconds(2)), expected);
}

TEST(GaugesAndAlerts, MinuteTickSinksTheGaugesAndSoundsTheAlarm) {
  struct Row {
    int happy, hungry;
    bool youWin;
    int happyAfter, hungryAfter;
    bool alarm;
  } rows[] = {
      {kFull, kFull, false, 4560, 4560, true},     // hunger sinks: alarm
      {kFull, kEmpty, false, 4560, kEmpty, false},  // hunger at the bottom stays quiet
      {kEmpty, kEmpty, false, kEmpty, kEmpty, true},  // happiness at the bottom: alarm
      {kEmpty, 5040, false, kEmpty, kEmpty, true},    // two starts in one tick, one series
      {kFull, kEmpty, true, 4800, kEmpty, false},     // "You Win!": two steps, no alarm
      {5040, kEmpty, true, kEmpty, kEmpty, false},    // the first step reached the bottom
      {kEmpty, kEmpty, true, kEmpty, kEmpty, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.happy << " " << r.hungry << " " << r.youWin);
    Game g;
    const Millis h = nameAndHatch(g);
    g.advanceTo(h + seconds(59));
    g->imgHappybar.top = r.happy;
    g->imgHungrybar.top = r.hungry;
    g->lblWin.visible = r.youWin;
    g.advanceTo(h + seconds(60));
    EXPECT_EQ(g->imgHappybar.top, r.happyAfter);
    EXPECT_EQ(g->imgHungrybar.top, r.hungryAfter);
    g.advanceTo(h + seconds(62));
    EXPECT_EQ(beepsBetween(g, h + seconds(60), h + seconds(62)),
              r.alarm ? seriesFrom(h + seconds(60)) : std::vector<Millis>{});
    EXPECT_EQ(g->lblBeep.caption, "0");
    EXPECT_FALSE(g->tmrBeep.running());
  }
}

TEST(GaugesAndAlerts, HungerReachingTheBottomIsAlertedAMinuteAndFourSecondsLater) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(5));
  // As if fed and played with: happiness full, hunger one step above the bottom.
  g->imgHappybar.top = kFull;
  g->imgHungrybar.top = 5040;
  // tmrBars3 looks before tmrBars lets hunger sink, so the minute it empties starts no poll.
  g.advanceTo(h + seconds(60));
  EXPECT_EQ(g->imgHungrybar.top, kEmpty);
  EXPECT_FALSE(g->tmrBars2.running());
  g.advanceTo(h + seconds(123.999));
  EXPECT_EQ(g->lblBars2.caption, "2");
  EXPECT_EQ(g.sound.count("c:\\foodsound"), 1);
  g.advanceTo(h + seconds(124));
  EXPECT_EQ(g->lblBars2.caption, "3");
  EXPECT_EQ(g.sound.count("c:\\foodsound"), 2);
  EXPECT_FALSE(g->tmrBars2.running());
  // The minute hunger sank sounded the alarm; the next, with hunger at the bottom, did not.
  EXPECT_EQ(beepsBetween(g, h + seconds(2), h + seconds(124)), seriesFrom(h + seconds(60)));
}

TEST(GaugesAndAlerts, NeglectIllnessAtTheFifthAlertAndAtAQuietPollWhileTheCountIsFive) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + seconds(64));
  ASSERT_EQ(g->lblBars2.caption, "4");
  g.advanceTo(h + seconds(65));
  g->imgHappybar.top = kFull;  // as after card wins: from now on only hunger is empty
  g.advanceTo(h + seconds(123.999));
  EXPECT_FALSE(g->imgSkull.visible);
  g.advanceTo(h + seconds(124));
  EXPECT_EQ(g->lblBars2.caption, "5");
  EXPECT_TRUE(g->imgSkull.visible);
  EXPECT_FALSE(g->tmrBars2.running());

  g.advanceTo(h + seconds(125));
  g->imgSkull.visible = false;  // as the medicine cures it
  g.advanceTo(h + seconds(180));
  ASSERT_TRUE(g->tmrBars2.running());
  g.advanceTo(h + seconds(181));
  g->imgHungrybar.top = 5040;  // a meal ends before the poll: no gauge is empty at it
  g.advanceTo(h + seconds(183.999));
  EXPECT_FALSE(g->imgSkull.visible);
  g.advanceTo(h + seconds(184));
  EXPECT_EQ(g->lblBars2.caption, "5");
  EXPECT_TRUE(g->imgSkull.visible);
  EXPECT_FALSE(g->tmrBars2.running());
  EXPECT_EQ(g.sound.count("c:\\foodsound"), 3);
}

TEST(FourBeepAlarm, OverlappingStartsContinueOneSeries) {
  struct Row {
    const char* what;
    std::vector<Millis> starts;
    Millis resetAt;  // a start after setting the count back to "0", as overfeeding does; 0 for none
    std::vector<Millis> beeps;
  } rows[] = {
      {"one start", {1000}, 0, {1300, 1600, 1900, 2200}},
      {"two starts 100 ms apart", {1000, 1100}, 0, {1300, 1600, 1900, 2200}},
      {"a start after the fourth beep", {1000, 2300}, 0, {1300, 1600, 1900, 2200}},
      {"a start after the closing tick", {1000, 2500}, 0,
       {1300, 1600, 1900, 2200, 2800, 3100, 3400, 3700}},
      {"overfed during a series", {1000}, 1700, {1300, 1600, 1900, 2200, 2500, 2800}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Game g;
    for (Millis at : r.starts) {
      g.advanceTo(at);
      g->tmrBeep.start();
    }
    if (r.resetAt) {
      g.advanceTo(r.resetAt);
      g->lblBeep.caption = "0";
      g->tmrBeep.start();
    }
    g.advanceTo(seconds(10));
    EXPECT_EQ(g.beeper.beeps, r.beeps);
    EXPECT_EQ(g->lblBeep.caption, "0");
    EXPECT_FALSE(g->tmrBeep.running());
  }
}

}  // namespace
