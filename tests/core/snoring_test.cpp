/*
 * Puts a hatched pet to sleep through the "NightTime" menu and checks how the sleeping faces
 * alternate and when the "c:\\sleepsound2" snore plays. A second test ends the night at several
 * lengths with "Daytime" and checks that snoring and both sleep timers stop. The rows fit a 10 s
 * snore timer started at the first face swap: 700 + 10000 = 10700, then every 10 s after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/day_and_night.h"

namespace {

using form::Millis;
using peblet_test::Game;
using peblet_test::nameAndHatch;
using peblet_test::seconds;
using peblet_test::sleepFace;

// A hatched pet walking right, put to sleep 20.5 s after the hatch. Returns that time.
Millis putToSleep(Game& g) {
  // By 20.5 s after the hatch the pet is walking right, as the helper's promise needs.
  const Millis night = nameAndHatch(g) + seconds(20.5);
  g.advanceTo(night);
  g.choose("mnuNighttime");
  return night;
}

TEST(Snoring, TheFacesSwapEvery700MsAndTheFirstSnoreComesAt10Point7Seconds) {
  Game g;
  const Millis night = putToSleep(g);
  struct Row {
    Millis after;
    const char* face;
    bool snoreTimer;
    int snores;
  } rows[] = {
      {0, "1", false, 0},      {699, "1", false, 0},    {700, "2", true, 0},
      {1399, "2", true, 0},    {1400, "1", true, 0},    {2100, "2", true, 0},
      {10699, "2", true, 0},   {10700, "2", true, 1},   {11200, "1", true, 1},
      {20699, "2", true, 1},   {20700, "2", true, 2},   {30700, "2", true, 3},
  };
  for (const Row& r : rows) {
    g.advanceTo(night + r.after);
    SCOPED_TRACE(r.after);
    EXPECT_EQ(sleepFace(g.s), r.face);
    // The snore timer starts only at the first face swap at 700 ms.
    EXPECT_EQ(g->tmrSleepsound.running(), r.snoreTimer);
    EXPECT_EQ(g.sound.count("c:\\sleepsound2"), r.snores);
    EXPECT_TRUE(g->tmrSleep.running());
  }
  // Gathers when each snore played, checking that each one plays asynchronously.
  std::vector<Millis> snores;
  for (const auto& played : g.sound.played) {
    if (played.name != "c:\\sleepsound2") continue;
    EXPECT_EQ(played.flags, form::kPlayAsync);
    snores.push_back(played.at);
  }
  EXPECT_EQ(snores, (std::vector<Millis>{night + 10700, night + 20700, night + 30700}));
}

TEST(Snoring, DaytimeStopsItAndANightShorterThan10Point7SecondsIsSilent) {
  struct Row {
    Millis nightLength;
    int snores;
  } rows[] = {{10699, 0}, {10700, 1}, {25000, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nightLength);
    Game g;
    const Millis night = putToSleep(g);
    g.advanceTo(night + r.nightLength);
    g.choose("mnuDaytime");
    // A further minute shows that nothing starts again after "Daytime".
    g.advanceTo(night + r.nightLength + seconds(60));
    EXPECT_EQ(g.sound.count("c:\\sleepsound2"), r.snores);
    EXPECT_EQ(sleepFace(g.s), "-");
    EXPECT_FALSE(g->tmrSleep.running());
    EXPECT_FALSE(g->tmrSleepsound.running());
  }
}

}  // namespace
