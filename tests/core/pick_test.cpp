/*
 * Tests the card game played after the hatch. Each case lays out the table, scripts the random
 * draws and clicks a card. It then checks the three dealt values, the win or lose label, how
 * weight and happiness change, and which timers stop. A SceneWatch taken just before the click
 * reports what the click changed. Once dealt, the cards ignore clicks until cmdYes is clicked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/cards.h"

namespace {

using form::Millis;
using peblet_test::Game;
using peblet_test::hatchAndLayOutTable;
using peblet_test::nameAndHatch;
using peblet_test::runningTimers;
using peblet_test::scriptDeal;
using peblet_test::SceneChange;
using peblet_test::SceneWatch;
using peblet_test::seconds;
using Values = std::vector<std::string>;

// The shown values of the three cards, in card order.
Values captions(const app::frmPeblet& s) {
  return {s.lblCard1No.caption, s.lblCard2No.caption, s.lblCard3No.caption};
}

// The picked card wins when it is at least each of the other two. For example, with 7 7 3 either 7
// wins, but the 3 loses.
TEST(Pick, DealsInCardOrderAndTheHighestOrATieWithItWins) {
  struct Row {
    int card1, card2, card3;
    const char* picked;
    bool wins;
  } rows[] = {
      {4, 4, 4, "imgCard1", true},  {4, 4, 4, "imgCard2", true},  {4, 4, 4, "imgCard3", true},
      {7, 7, 3, "imgCard1", true},  {7, 7, 3, "imgCard2", true},  {7, 7, 3, "imgCard3", false},
      {9, 9, 8, "imgCard3", false}, {0, 9, 0, "imgCard1", false}, {0, 9, 0, "imgCard2", true},
      {1, 2, 3, "imgCard1", false}, {1, 2, 3, "imgCard3", true},  {3, 1, 2, "imgCard1", true},
      // Beaten by one card only: each of the two comparisons counts.
      {5, 6, 5, "imgCard1", false}, {5, 6, 5, "imgCard3", false}, {5, 5, 6, "imgCard1", false},
      {5, 5, 6, "imgCard2", false}, {6, 5, 5, "imgCard2", false}, {6, 5, 5, "imgCard3", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.card1 << r.card2 << r.card3 << " " << r.picked);
    Game g;
    hatchAndLayOutTable(g);
    // Fixed start values, so that a win shows as two full steps: "20" to "10" and 4800 to 4320.
    g->lblWeightNo.caption = "20";
    g->imgHappybar.top = 4800;
    scriptDeal(g, r.card1, r.card2, r.card3);
    const SceneWatch watch(g.s);

    g.click(r.picked);

    // One draw per card, and only for this deal.
    EXPECT_EQ(g.random.draws, 3);
    EXPECT_EQ(captions(g.s), (Values{std::to_string(r.card1), std::to_string(r.card2),
                                     std::to_string(r.card3)}));
    // The walk stopped with "Play Game"; of the droppings chain only its first stage ran yet.
    EXPECT_EQ(watch.change(),
              (SceneChange{{"lblCard1No", "lblCard2No", "lblCard3No", r.wins ? "lblWin" : "lblLose",
                            "lblAgain", "cmdYes", "cmdNo"},
                           {},
                           {},
                           {"tmrOnPoop"}}));
    EXPECT_EQ(g->lblWeightNo.caption, r.wins ? "10" : "20");
    EXPECT_EQ(g->imgHappybar.top, r.wins ? 4320 : 4800);
  }
}

// A draw of 0.0999 gives 0 and 0.1 gives 1, so the value is the draw times ten with the fraction
// dropped.
TEST(Pick, AValueIsTheWholePartOfTheFractionTimesTen) {
  struct Row {
    double card1, card2, card3;
    Values values;
  } rows[] = {
      {0.0, 0.0999, 0.1, {"0", "0", "1"}},
      {0.29, 0.7, 0.9999999, {"2", "7", "9"}},
  };
  for (const Row& r : rows) {
    Game g;
    hatchAndLayOutTable(g);
    // Raw fractions are scripted directly, in place of the whole values scriptDeal takes.
    g.random.scripted = {r.card1, r.card2, r.card3};
    g.click("imgCard2");
    EXPECT_EQ(captions(g.s), r.values);
  }
}

// The rows fit a step that takes 10 from a weight above 10 and 240 from a top above 4320. For
// example, "25" goes to 15 and then 5, and 5040 goes to 4800 and then 4560.
TEST(Pick, AWinTakesItsWeightAndHappinessStepsTwiceEachWithinItsLimit) {
  struct Row {
    const char* weight;
    int happiness;
    const char* weightAfter;
    int happinessAfter;
  } rows[] = {
      {"10lbs", 4320, "10lbs", 4320}, {"10", 4560, "10", 4320}, {"5", 4800, "5", 4320},
      {"15", 5040, "5", 4560},        {"20", 5280, "10", 4800}, {"25", 4320, "5", 4320},
      {"30", 4560, "10", 4320},       {"35", 5280, "15", 4800},
  };
  for (const Row& r : rows) {
    for (const char* card : {"imgCard1", "imgCard2", "imgCard3"}) {
      SCOPED_TRACE(testing::Message() << r.weight << " " << r.happiness << " " << card);
      Game g;
      hatchAndLayOutTable(g);
      g->lblWeightNo.caption = r.weight;
      g->imgHappybar.top = r.happiness;
      scriptDeal(g, 4, 4, 4);
      g.click(card);
      EXPECT_EQ(g->lblWeightNo.caption, r.weightAfter);
      EXPECT_EQ(g->imgHappybar.top, r.happinessAfter);
    }
  }
}

// After the first deal, clicks on every card draw nothing and change no values.
TEST(Pick, EveryCardIsTurnedAwayOnceDealtUntilYes) {
  Game g;
  hatchAndLayOutTable(g);
  g->lblWeightNo.caption = "35";
  g->imgHappybar.top = 5280;
  scriptDeal(g, 4, 4, 4);
  g.click("imgCard1");
  scriptDeal(g, 1, 1, 1);
  for (const char* card : {"imgCard1", "imgCard2", "imgCard3"}) {
    SCOPED_TRACE(card);
    g.click(card);
    EXPECT_EQ(g.random.draws, 3);
    EXPECT_EQ(captions(g.s), (Values{"4", "4", "4"}));
    // 35 dropped to 15 and 5280 dropped to 4800 with the first win, and these stay.
    EXPECT_EQ(g->lblWeightNo.caption, "15");
    EXPECT_EQ(g->imgHappybar.top, 4800);
  }
  g.click("cmdYes");
  // The new deal of 1 1 1 is a tie with itself, so it wins and takes 15 to 5 and 4800 to 4320.
  g.click("imgCard3");
  EXPECT_EQ(g.random.draws, 6);
  EXPECT_EQ(captions(g.s), (Values{"1", "1", "1"}));
  EXPECT_EQ(g->lblWeightNo.caption, "5");
  EXPECT_EQ(g->imgHappybar.top, 4320);
}

TEST(Pick, StopsTheWalkAndTheSchedulersButNotTheFlickersOrAnArmedIllness) {
  Game g;
  // Every time below is counted from the hatch.
  const Millis h = nameAndHatch(g);
  // All three droppings lie; the last scheduler armed the illness at 240 s for 240.25 s.
  g.advanceTo(h + seconds(240.1));
  ASSERT_TRUE(g->imgPoop1B.visible);
  g.click("cmdPlay");
  ASSERT_TRUE(g->imgCard1.visible);
  // Another action sets the pet walking again over the table.
  g->tmrStage2.start();
  g->tmrStage2B.start();
  g.advanceTo(h + seconds(240.2));
  const SceneWatch watch(g.s);

  g.click("imgCard2");

  // The four droppings timers and both walk timers stop; the per-dropping flicker timers keep
  // running.
  EXPECT_EQ(watch.change().stopped, (SceneChange::Names{"tmrOnPoop", "tmrOnPoop2", "tmrOnPoop3",
                                                        "tmrOnPoop4", "tmrStage2", "tmrStage2B"}));
  const auto running = runningTimers(g.s);
  for (const char* flicker : {"tmrPoop", "tmrPoop2", "tmrPoop3", "tmrPoop4"})
    EXPECT_NE(std::find(running.begin(), running.end(), flicker), running.end()) << flicker;
  // The illness armed before the click still comes due and shows the skull.
  g.advanceTo(h + seconds(240.25));
  EXPECT_TRUE(g->imgSkull.visible);
  EXPECT_TRUE(g->cmdPlay.visible);
}

}  // namespace
