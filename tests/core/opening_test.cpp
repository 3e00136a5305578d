/*
 * Drives a Game harness through the opening animation from start-up and checks, at chosen times,
 * which opening timers run, which controls show, where the moving pictures stand and how often the
 * tune "c:\\back" has played. Each time point is reached by advancing the one Game's clock, so
 * time rows must rise. One opening timer hands over to the next: tmrAlien, tmrAlien2, tmrLater,
 * tmrShip. Other tests cut the show short with "Start Game", both with a name and without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/game.h"
#include "tests/support/scene_state.h"

namespace {

using peblet_test::Game;
using peblet_test::minutes;
using peblet_test::runningTimers;
using peblet_test::seconds;
using peblet_test::shownControls;
using Names = std::vector<std::string>;

// Everything shown before "Start Game": the given pictures of the stage and the name row.
Names beforeStartGame(Names stage) {
  // The name row shows through the whole opening, so it is added to every expected stage.
  for (const char* name : {"cmdDone", "lblName", "lblhatchname", "txtName"}) stage.push_back(name);
  // Sorting by byte order puts capitals first ("lblName" before "lblhatchname"), matching the
  // order the expected lists are written in.
  std::sort(stage.begin(), stage.end());
  return stage;
}

// The opening's running timers, joined by "+"; empty once it has ended.
std::string openingTimers(app::frmPeblet& s) {
  // The timers are visited in a fixed order, so two running at once would read
  // "tmrAlien+tmrAlien2" and fail the single-name check further down.
  std::string running;
  for (const form::Timer* t : {&s.tmrAlien, &s.tmrAlien2, &s.tmrLater, &s.tmrShip})
    if (t->running()) running += (running.empty() ? "" : "+") + t->name();
  return running;
}

// Where the opening's moving pictures stand.
struct Places {
  // Left edges of both aliens, then the flaming ship's top and left, compared as one value per
  // row.
  int alien, alien2, shipTop, shipLeft;
  // Defaulted equality lets EXPECT_EQ compare all four places at once.
  friend bool operator==(const Places&, const Places&) = default;
};
Places placesOf(const app::frmPeblet& s) {
  return {s.imgAlien.left, s.imgAlien2.left, s.imgShip3.top, s.imgShip3.left};
}
// gtest looks up PrintTo to print a Places value in a failure message instead of raw bytes.
void PrintTo(const Places& p, std::ostream* os) {
  *os << "{alien " << p.alien << ", alien2 " << p.alien2 << ", ship " << p.shipTop << "/"
      << p.shipLeft << "}";
}

// Rows straddle each handover, such as 3499 and 3500, and the alien moves 100 per 100 ms: from
// -1080, eleven steps by 1199 give 20, and the twelfth at 1200 gives 120.
TEST(Opening, TimelineFromStartUp) {
  struct Row {
    form::Millis at;
    const char* running;
    Names stage;
    Places places;
  } rows[] = {
      {0, "tmrAlien", {"imgAlien", "imgGrass", "imgShip"}, {-1080, 2200, 5000, 3840}},
      {100, "tmrAlien", {"imgAlien", "imgGrass", "imgShip"}, {-980, 2200, 5000, 3840}},
      {1199, "tmrAlien", {"imgAlien", "imgGrass", "imgShip"}, {20, 2200, 5000, 3840}},
      {1200, "tmrAlien", {"imgAlien", "imgGrass", "imgShip"}, {120, 2200, 5000, 3840}},
      {3400, "tmrAlien", {"imgAlien", "imgGrass", "imgShip"}, {2320, 2200, 5000, 3840}},
      {3499, "tmrAlien", {"imgAlien", "imgGrass", "imgShip"}, {2320, 2200, 5000, 3840}},
      // The turn: the right-facing alien stays hidden at 2320, the other shows 20 further left.
      {3500, "tmrAlien2", {"imgAlien2", "imgGrass", "imgShip"}, {2320, 2300, 5000, 3840}},
      {3600, "tmrAlien2", {"imgAlien2", "imgGrass", "imgShip"}, {2320, 2200, 5000, 3840}},
      {5700, "tmrAlien2", {"imgAlien2", "imgGrass", "imgShip"}, {2320, 100, 5000, 3840}},
      {5799, "tmrAlien2", {"imgAlien2", "imgGrass", "imgShip"}, {2320, 100, 5000, 3840}},
      // An empty stage: the flaming ship is shown from 5.9 s but lies below the edge until 6.6 s.
      {5800, "tmrLater", {}, {2320, 100, 5000, 3840}},
      {5900, "tmrLater", {"imgShip3"}, {2320, 100, 4800, 3840}},
      {6500, "tmrLater", {"imgShip3"}, {2320, 100, 3600, 3840}},
      {6600, "tmrLater", {"imgShip3"}, {2320, 100, 3400, 3840}},
      {7800, "tmrLater", {"imgShip3"}, {2320, 100, 1000, 3840}},
      {7899, "tmrLater", {"imgShip3"}, {2320, 100, 1000, 3840}},
      {7900, "tmrShip", {"imgGrass", "imgShip3"}, {2320, 100, 1000, 3840}},
      {8000, "tmrShip", {"imgGrass", "imgShip3"}, {2320, 100, 900, 3740}},
      {10900, "tmrShip", {"imgGrass", "imgShip3"}, {2320, 100, -2000, 840}},
      {10999, "tmrShip", {"imgGrass", "imgShip3"}, {2320, 100, -2000, 840}},
      {11000, "", {"imgGrass", "imgName", "imgStage1"}, {2320, 100, -2000, 840}},
      {minutes(10), "", {"imgGrass", "imgName", "imgStage1"}, {2320, 100, -2000, 840}},
  };
  // A single Game serves all the rows, so each row depends on the state left by the one before it.
  Game g;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    g.advanceTo(row.at);
    EXPECT_EQ(openingTimers(g.s), row.running);
    EXPECT_EQ(shownControls(g.s), beforeStartGame(row.stage));
    EXPECT_EQ(placesOf(g.s), row.places);
    // The tune starts at 1200 and is counted once from then on, never again.
    EXPECT_EQ(g.sound.count("c:\\back"), row.at >= 1200 ? 1 : 0);
  }
  // Ended: the egg lies still under the banner; only the timers of start-up run on.
  EXPECT_EQ(runningTimers(g.s), (Names{"tmrDie", "tmrNight", "tmrTime"}));
  // The egg picture is still at its design Left.
  EXPECT_EQ(g->imgStage1.left, 2000);
}

// Twelve 100 ms steps of tmrAlien give the 1200 ms at which the only sound plays, asynchronously.
TEST(Opening, TheTunePlaysOnceOnTheTwelfthTickOfTheWalkOut) {
  Game g;
  g.advanceTo(minutes(1));
  ASSERT_EQ(g.sound.played.size(), 1u);
  EXPECT_EQ(g.sound.played[0].name, "c:\\back");
  EXPECT_EQ(g.sound.played[0].flags, form::kPlayAsync);
  EXPECT_EQ(g.sound.played[0].at, 1200);
}

// Appends the value unless it repeats the last one: the places a picture passes through.
void passThrough(std::vector<int>& places, int value) {
  // Sampling every 50 ms sees each place about twice, so repeats are dropped. A value that comes
  // back later is kept again.
  if (places.empty() || places.back() != value) places.push_back(value);
}

TEST(Opening, EachPictureStepsFromItsStartToItsLimitOneTimerAtATime) {
  Game g;
  std::map<std::string, int> ticks;
  // Each opening timer's handler is wrapped to count its ticks and then run the handler it had.
  for (form::Timer* t : {&g->tmrAlien, &g->tmrAlien2, &g->tmrLater, &g->tmrShip})
    t->onTick = [t, &ticks, handler = t->onTick] {
      ++ticks[t->name()];
      handler();
    };
  std::vector<int> alien, alien2, shipTop, shipLeft;
  // Goes 50 ms past the end at 11000 so that the final handover is sampled too.
  for (form::Millis at = 0; at <= 11050; at += 50) {
    SCOPED_TRACE(at);
    g.advanceTo(at);
    passThrough(alien, g->imgAlien.left);
    passThrough(alien2, g->imgAlien2.left);
    passThrough(shipTop, g->imgShip3.top);
    passThrough(shipLeft, g->imgShip3.left);
    const std::string running = openingTimers(g.s);
    EXPECT_EQ(running.find('+'), std::string::npos) << running;
    // Some opening timer runs at every sample until 11000, so no gap lies between the handovers.
    EXPECT_EQ(running.empty(), at >= 11000);
    // Part of the scene, never part of the show.
    EXPECT_FALSE(g->imgLater.visible || g->imgShip2.visible || g->lblTalk.visible);
  }

  // Each timer's last tick hands over without a step: 110 ticks in all.
  EXPECT_EQ(ticks, (std::map<std::string, int>{
                       {"tmrAlien", 35}, {"tmrAlien2", 23}, {"tmrLater", 21}, {"tmrShip", 31}}));

  // 34 steps out, 22 back (from the design Left 2200 via the turn's 2300), 20 up and 30 away.
  std::vector<int> expectAlien, expectAlien2{2200}, expectTop, expectLeft{3840};
  // From -1080 to 2320 is 35 places, which is 34 steps.
  for (int left = -1080; left <= 2320; left += 100) expectAlien.push_back(left);
  for (int left = 2300; left >= 100; left -= 100) expectAlien2.push_back(left);
  for (int top = 5000; top >= 1000; top -= 200) expectTop.push_back(top);
  // The top list goes on from the rise, which moves 200 per tick, into the flight away, which
  // moves 100 per tick.
  for (int top = 900; top >= -2000; top -= 100) expectTop.push_back(top);
  for (int left = 3740; left >= 840; left -= 100) expectLeft.push_back(left);
  EXPECT_EQ(alien, expectAlien);
  EXPECT_EQ(alien2, expectAlien2);
  EXPECT_EQ(shipTop, expectTop);
  EXPECT_EQ(shipLeft, expectLeft);
}

// Each cut uses a fresh Game, stopped at a different point in the opening before the name is
// entered.
TEST(Opening, StartGameCutsItShortForGoodAtEveryStage) {
  struct Cut {
    const char* stage;
    form::Millis at;
    int tunes;
  } cuts[] = {
      {"walking out, before the tune", 1000, 0},
      {"walking out", 2050, 1},
      {"walking back", 4550, 1},
      {"the empty stage", 5850, 1},
      {"the ship rising, the grass hidden", 7050, 1},
      {"the ship flying off", 9050, 1},
      {"ended, the egg under the banner", 12000, 1},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.stage);
    Game g;
    g.advanceTo(cut.at);
    // The places at the moment of the cut, which must not change afterwards.
    const Places left = placesOf(g.s);
    // A non-empty name is typed; with an empty one "Start Game" only beeps, as the next test
    // shows.
    g.type("Bob");
    g.click("cmdDone");
    EXPECT_EQ(shownControls(g.s),
              (Names{"imgGrass", "imgStage1", "lblEarth", "lblName", "lblName2", "lblSecondsLeftNo",
                     "lblTime", "lblTimeNo", "lblhatchname"}));
    // The list is compared in this exact order, which is not alphabetical.
    EXPECT_EQ(runningTimers(g.s), (Names{"tmrDie", "tmrNight", "tmrTime", "tmrSecondsLeft",
                                         "tmrStage1Move", "tmrStage1"}));

    // Until the hatch nothing of the opening moves, shows or sounds again.
    g.advanceTo(cut.at + seconds(60));
    EXPECT_EQ(openingTimers(g.s), "");
    EXPECT_EQ(placesOf(g.s), left);
    for (const form::Image* picture :
         {&g->imgAlien, &g->imgAlien2, &g->imgShip, &g->imgShip3, &g->imgName})
      EXPECT_FALSE(picture->visible) << picture->name;
    EXPECT_TRUE(g->imgGrass.visible);
    // Only the cut at 1000 comes before the tune at 1200, so it alone expects no play.
    EXPECT_EQ(g.sound.count("c:\\back"), cut.tunes);
  }
}

// Three clicks with an empty name, each at a different opening timer, do not stop the opening.
TEST(Opening, StartGameWithAnEmptyNameLetsItRunToItsEnd) {
  Game g;
  for (form::Millis at : {2000, 6200, 9000}) {
    g.advanceTo(at);
    g.click("cmdDone");
  }
  g.advanceTo(11000);
  // Each refused click beeps once, recorded at the time of the click.
  EXPECT_EQ(g.beeper.beeps, (std::vector<form::Millis>{2000, 6200, 9000}));
  // The pictures match the timeline's end, plus lblHaveTo left showing by the refused clicks.
  EXPECT_EQ(shownControls(g.s), beforeStartGame({"imgGrass", "imgName", "imgStage1", "lblHaveTo"}));
  EXPECT_EQ(placesOf(g.s), (Places{2320, 100, -2000, 840}));
  EXPECT_EQ(g.sound.count("c:\\back"), 1);
}

}  // namespace
