#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pet/care_buttons.h"
#include "tests/support/beeps.h"
#include "tests/support/cards.h"

namespace {

using form::Millis;
using peblet_test::beepsBetween;
using peblet_test::Game;
using peblet_test::hatchAndLayOutTable;
using peblet_test::minutes;
using peblet_test::nameAndHatch;
using peblet_test::resultOnTable;
using peblet_test::scriptDeal;
using peblet_test::SceneChange;
using peblet_test::SceneWatch;
using peblet_test::seconds;
using peblet_test::seriesFrom;
using Names = SceneChange::Names;

const Names kCareButtons = {"cmdCandy", "cmdClean", "cmdFeed", "cmdMed", "cmdPlay"};
const Names kCardValues = {"lblCard1No", "lblCard2No", "lblCard3No"};
const Names kDroppings = {"imgPoop1", "imgPoop1B", "imgPoop2", "imgPoop2B", "imgPoop3", "imgPoop3B"};

Names with(Names names, const Names& more) {
  names.insert(more.begin(), more.end());
  return names;
}

std::vector<std::string> captions(const app::frmPeblet& s) {
  return {s.lblCard1No.caption, s.lblCard2No.caption, s.lblCard3No.caption};
}
const std::vector<std::string> kNoughts = {"0", "0", "0"};

TEST(PlayGame, RefusedWhileIllOrOnDropping1sFirstFrameOtherwiseLaysOutTheTable) {
  struct Row {
    const char* scene;
    Names pictures;       // shown just before the click
    const char* refusal;  // the speech text it shows; null where the table is laid out
  } rows[] = {
      {"ill, dropping 1 on frame A", {"imgSkull", "imgPoop1"}, "lblSick"},
      {"ill", {"imgSkull"}, "lblSick"},
      {"dropping 1 on frame A", {"imgPoop1"}, "lblClean"},
      {"dropping 1 on frame B", {"imgPoop1B"}, nullptr},
      {"droppings 2 and 3 on frame A", {"imgPoop2", "imgPoop3"}, nullptr},
      {"droppings 2 and 3 on frame B", {"imgPoop2B", "imgPoop3B"}, nullptr},
      {"well on a clean floor", {}, nullptr},
  };
  for (const Row& r : rows) {
    for (bool byEsc : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.scene << (byEsc ? ", Esc" : ", click"));
      Game g;
      const Millis at = nameAndHatch(g) + seconds(5);
      g.advanceTo(at);
      for (const auto& name : r.pictures) g->image(name)->visible = true;
      // Both walking pictures and both walk timers, as other actions can leave them.
      g->imgstage2.visible = g->imgStage2B.visible = true;
      g->tmrStage2.start();
      g->tmrStage2B.start();
      g->lblWantplay.visible = true;
      g->lblWantfood.visible = true;
      const SceneWatch watch(g.s);

      if (byEsc) {
        g.pressEsc();
      } else {
        g.click("cmdPlay");
      }

      if (r.refusal) {
        EXPECT_EQ(watch.change(), (SceneChange{{r.refusal}, {"lblWantplay"}, {}, {}}));
        EXPECT_EQ(captions(g.s), (std::vector<std::string>{"", "", ""}));
      } else {
        EXPECT_EQ(watch.change(),
                  (SceneChange{{"imgCard1", "imgCard2", "imgCard3", "lblGame"},
                               with(kCareButtons, {"imgSun", "imgstage2", "imgStage2B", "lblWantplay"}),
                               {"tmrBeep"},
                               {"tmrStage2", "tmrStage2B"}}));
        EXPECT_EQ(captions(g.s), kNoughts);
      }
      g.advanceTo(at + seconds(2));
      EXPECT_EQ(beepsBetween(g, at - 1, at + seconds(2)),
                r.refusal ? std::vector<Millis>{} : seriesFrom(at));
    }
  }
}

TEST(PlayGame, TheFlickerOfDropping1DecidesAndItsRefusalOutlivesTheGame) {
  Game g;
  const Millis h = nameAndHatch(g);
  // Dropping 1 comes at 60.25 s on frame A and swaps frames every 250 ms.
  g.advanceTo(h + seconds(60.3));
  ASSERT_TRUE(g->imgPoop1.visible);
  g.click("cmdPlay");
  EXPECT_TRUE(g->lblClean.visible);
  EXPECT_TRUE(g->cmdPlay.visible);
  EXPECT_FALSE(g->imgCard1.visible);

  g.advanceTo(h + seconds(60.55));
  ASSERT_TRUE(g->imgPoop1B.visible);
  g.click("cmdPlay");
  EXPECT_TRUE(g->imgCard1.visible);
  EXPECT_TRUE(g->lblClean.visible);

  scriptDeal(g, 1, 2, 3);
  g.click("imgCard3");
  g.advanceTo(h + seconds(62));
  g.click("cmdNo");
  EXPECT_FALSE(g->imgCard1.visible);
  EXPECT_TRUE(g->lblClean.visible);
}

TEST(PlayGame, OnATableAlreadyLaidOutOnlyResetsTheValuesAndSoundsTheAlarm) {
  for (bool picked : {false, true}) {
    SCOPED_TRACE(picked ? "result showing" : "waiting for a pick");
    Game g;
    const Millis laidOut = hatchAndLayOutTable(g);
    if (picked) {
      scriptDeal(g, 9, 1, 1);
      g.click("imgCard1");
    }
    const Millis again = laidOut + seconds(10);
    g.advanceTo(again);
    pet::showCareButtons(g.s);  // as any droppings tick does
    const SceneWatch watch(g.s);

    g.click("cmdPlay");

    EXPECT_EQ(watch.change(), (SceneChange{{}, kCareButtons, {"tmrBeep"}, {}}));
    EXPECT_EQ(captions(g.s), kNoughts);
    EXPECT_EQ(g->lblCard1No.visible, picked);
    g.advanceTo(again + seconds(2));
    EXPECT_EQ(beepsBetween(g, again - 1, again + seconds(2)), seriesFrom(again));

    // Noughts on show turn every card away; hidden ones let the first click pick.
    for (const char* card : {"imgCard1", "imgCard2", "imgCard3"}) g.click(card);
    EXPECT_EQ(g.random.draws, 3);
  }
}

TEST(Yes, RefusedLikePlayGameOtherwiseClearsTheResultForANewPick) {
  struct Row {
    const char* scene;
    const char* picture;  // shown just before the click, if any
    const char* refusal;
  } rows[] = {
      {"ill", "imgSkull", "lblSick"},
      {"dropping 1 on frame A", "imgPoop1", "lblClean"},
      {"dropping 1 on frame B", "imgPoop1B", nullptr},
      {"well on a clean floor", nullptr, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scene);
    Game g;
    const Millis yes = resultOnTable(g, 9, 1, 1, "imgCard1");
    if (r.picture) g->image(r.picture)->visible = true;
    // Brought back meanwhile by other actions: "Yes" hides the pet but not the text.
    g->imgstage2.visible = true;
    g->lblWantplay.visible = true;
    const SceneWatch watch(g.s);

    g.click("cmdYes");

    if (r.refusal) {
      EXPECT_EQ(watch.change(), (SceneChange{{r.refusal}, {}, {}, {}}));
      EXPECT_EQ(captions(g.s), (std::vector<std::string>{"9", "1", "1"}));
    } else {
      EXPECT_EQ(watch.change(),
                (SceneChange{{},
                             with(kCardValues, {"lblAgain", "cmdYes", "cmdNo", "lblWin", "imgstage2"}),
                             {},
                             {}}));
      EXPECT_EQ(captions(g.s), kNoughts);
      scriptDeal(g, 1, 9, 1);
      g.click("imgCard1");
      EXPECT_EQ(g.random.draws, 6);
      EXPECT_TRUE(g->lblLose.visible);
    }
    g.advanceTo(yes + seconds(2));
    EXPECT_EQ(beepsBetween(g, yes, yes + seconds(2)), std::vector<Millis>{});
  }
}

TEST(No, ClosesTheTableAndSetsThePetWalkingRightFromTheLeftEdge) {
  Game g;
  resultOnTable(g, 9, 1, 1, "imgCard3");
  // Left alone by "No": the speech texts and a left-facing pet with its walk.
  for (auto* text : {&g->lblSick, &g->lblClean, &g->lblWantfood, &g->lblWantplay})
    text->visible = true;
  g->imgStage2B.visible = true;
  g->imgStage2B.left = 3000;
  g->tmrStage2B.start();
  const SceneWatch watch(g.s);

  g.click("cmdNo");

  EXPECT_EQ(watch.change(),
            (SceneChange{with(kCareButtons, {"imgSun", "imgstage2"}),
                         with(kCardValues, {"imgCard1", "imgCard2", "imgCard3", "lblLose", "cmdYes",
                                            "cmdNo", "lblAgain", "lblGame"}),
                         {"tmrStage2", "tmrOnPoop2"},
                         {}}));
  EXPECT_EQ(g->imgstage2.left, 0);
  EXPECT_EQ(g->imgStage2B.left, 3000);
}

TEST(No, AfterAPickTheDroppingsWaitForItAndComeBackFromDropping2) {
  struct Row {
    const char* how;
    Millis tmrOnPoop2StartedBeforeNo;  // as a "Clean Up" over the table does; -1 for not at all
    double dropping2After;             // seconds after "No"
  } rows[] = {
      {"started by No", -1, 60.25},
      {"already running", seconds(20), 40.25},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    Game g;
    hatchAndLayOutTable(g);
    scriptDeal(g, 9, 1, 1);
    g.click("imgCard2");  // a loss, which leaves the neglect alerts as they were
    const Millis no = g.now() + minutes(20);
    if (r.tmrOnPoop2StartedBeforeNo >= 0) {
      g.advanceTo(no - r.tmrOnPoop2StartedBeforeNo);
      g->tmrOnPoop2.start();
    }
    g.advanceTo(no);
    for (const auto& name : kDroppings) EXPECT_FALSE(g->image(name)->visible) << name;
    EXPECT_FALSE(g->imgSkull.visible);
    g.click("cmdNo");

    const Millis t2 = no + seconds(r.dropping2After - 0.25);
    struct Step {
      Millis at;
      bool dropping2, dropping3, ill;
    } steps[] = {
        {no + seconds(1), false, false, false},  {t2 + 249, false, false, false},
        {t2 + 250, true, false, false},          {t2 + seconds(60.249), true, false, false},
        {t2 + seconds(60.25), true, true, false}, {t2 + seconds(120.249), true, true, false},
        {t2 + seconds(120.25), true, true, true},
    };
    for (const Step& step : steps) {
      g.advanceTo(step.at);
      SCOPED_TRACE(step.at - no);
      EXPECT_EQ(g->imgPoop2.visible || g->imgPoop2B.visible, step.dropping2);
      EXPECT_EQ(g->imgPoop3.visible || g->imgPoop3B.visible, step.dropping3);
      EXPECT_EQ(g->imgSkull.visible, step.ill);
      EXPECT_FALSE(g->imgPoop1.visible || g->imgPoop1B.visible);
    }
  }
}

TEST(CardTable, AHatchlingLeftBesideTheCardsGoesAtTheFirstStepAfterNo) {
  Game g;
  const Millis h = nameAndHatch(g);
  g.advanceTo(h + 500);
  g.click("cmdPlay");
  EXPECT_TRUE(g->imgStage1E.visible);
  EXPECT_TRUE(g->imgCard1.visible);
  g.advanceTo(h + seconds(2));
  g.click("imgCard1");
  g.advanceTo(h + seconds(10));
  EXPECT_TRUE(g->imgStage1E.visible);

  g.click("cmdNo");
  g.advanceTo(h + seconds(10.999));
  EXPECT_TRUE(g->imgStage1E.visible);
  EXPECT_TRUE(g->imgstage2.visible);
  EXPECT_EQ(g->imgstage2.left, 0);
  g.advanceTo(h + seconds(11));
  EXPECT_FALSE(g->imgStage1E.visible);
  EXPECT_EQ(g->imgstage2.left, 300);
}

TEST(CardTable, OutlivesThePetAndNoBringsAWalkingPetBackBesideTheTombstone) {
  Game g;
  const Millis laidOut = hatchAndLayOutTable(g);
  scriptDeal(g, 9, 1, 1);
  g.click("imgCard1");
  g->imgSkull.visible = true;
  g.advanceTo(laidOut + minutes(11));
  ASSERT_TRUE(g->imgTomb.visible);
  const auto shown = peblet_test::shownControls(g.s);
  const Names shownAtDeath(shown.begin(), shown.end());
  for (const auto& name : with(kCardValues, {"imgCard1", "imgCard2", "imgCard3", "lblGame", "lblWin",
                                             "lblAgain", "cmdYes", "cmdNo"}))
    EXPECT_TRUE(shownAtDeath.count(name)) << name;
  for (const auto& name : with(kCareButtons, {"imgstage2", "imgStage2B"}))
    EXPECT_FALSE(shownAtDeath.count(name)) << name;

  g.click("cmdYes");
  EXPECT_FALSE(g->lblCard1No.visible);
  scriptDeal(g, 1, 1, 9);
  // The gravestone lies over the whole of card 2: a player picks one of the others.
  EXPECT_EQ(g.click("imgCard2"), "imgTomb");
  EXPECT_EQ(g.random.draws, 3);
  EXPECT_EQ(g.click("imgCard1"), "imgCard1");
  EXPECT_EQ(g.random.draws, 6);
  EXPECT_TRUE(g->lblLose.visible);

  const Millis no = g.now();
  g.click("cmdNo");
  EXPECT_TRUE(g->imgTomb.visible);
  EXPECT_TRUE(g->imgSun.visible);
  for (const auto& name : kCareButtons) EXPECT_TRUE(g->button(name)->visible) << name;
  EXPECT_TRUE(g->imgstage2.visible);
  g.advanceTo(no + seconds(1));
  EXPECT_EQ(g->imgstage2.left, 300);
  g.advanceTo(no + seconds(60.25));
  EXPECT_TRUE(g->imgPoop2.visible);
}

TEST(CardTable, AShownLabelOverACardTakesTheClick) {
  struct Row {
    const char* over;  // the label shown over the cards, if any
    int x, y;          // on the stage
    bool picks;
  } rows[] = {
      {nullptr, 3000, 1500, true},         // card 2 where its hidden value lies
      {nullptr, 300, 1000, true},          // card 1's upper left corner
      {"lblClean", 3000, 1500, false},     // the dropping text lies across all three cards
      {"lblClean", 3000, 1000, true},      // card 2 above it
      {"lblClean", 5000, 2400, true},      // card 3 below it
      {"lblWantfood", 3000, 1000, false},  // "I am very hungry!" over card 2
      {"lblSick", 1700, 1300, false},      // "I am too sick to play" over card 1's right edge
      {"lblSick", 1000, 1300, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << (r.over ? r.over : "nothing") << " " << r.x << "," << r.y);
    Game g;
    hatchAndLayOutTable(g);
    g->lblWantfood.visible = false;  // the hunger alert has put it up; a meal takes it away
    if (r.over) g->label(r.over)->visible = true;
    scriptDeal(g, 5, 5, 5);
    g->clickAt(form::Container::Stage, r.x, r.y);
    EXPECT_EQ(g.random.draws, r.picks ? 3 : 0);
    EXPECT_EQ(g->lblWin.visible, r.picks);
  }
}

TEST(CardTable, ACardClickedByNameIsClickedWhereAPlayerCanReachIt) {
  struct Row {
    const char* cover;     // shown over the cards, if any
    const char* card;      // the card clicked by name
    const char* atCentre;  // what lies on top at the card's centre
    const char* takes;     // what takes the click
  } rows[] = {
      {nullptr, "imgCard2", "imgCard2", "imgCard2"},
      // The dropping text lies across the middle of every card; above it the cards show.
      {"lblClean", "imgCard1", "lblClean", "imgCard1"},
      {"lblClean", "imgCard3", "lblClean", "imgCard3"},
      // The flush hides the whole of card 3, the gravestone the whole of card 2.
      {"imgFlush", "imgCard3", "imgFlush", "imgFlush"},
      {"imgTomb", "imgCard2", "imgTomb", "imgTomb"},
      {"imgTomb", "imgCard1", "imgCard1", "imgCard1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << (r.cover ? r.cover : "nothing") << " over " << r.card);
    Game g;
    hatchAndLayOutTable(g);
    g->lblWantfood.visible = false;  // the hunger alert has put it up; a meal takes it away
    if (r.cover) {
      form::Placed* cover = g->label(r.cover);
      if (!cover) cover = g->image(r.cover);
      cover->visible = true;
    }
    scriptDeal(g, 5, 5, 5);
    const form::Image& card = *g->image(r.card);
    const form::Placed* atCentre =
        g.topmostAt(form::Container::Stage, card.left + card.width / 2, card.top + card.height / 2);
    ASSERT_NE(atCentre, nullptr);
    EXPECT_EQ(atCentre->name, r.atCentre);

    EXPECT_EQ(g.click(r.card), r.takes);

    const bool picked = std::string(r.takes) == r.card;
    EXPECT_EQ(g.random.draws, picked ? 3 : 0);
    EXPECT_EQ(g->lblWin.visible, picked);
  }
}

TEST(CardTable, YesAndNoLieOverThePicturesAndLabelsOfTheStage) {
  Game g;
  resultOnTable(g, 9, 1, 1, "imgCard1");
  // "Do you want to play again?" and the grass strip run under both buttons.
  EXPECT_EQ(g.topmostAt(form::Container::Stage, 2500, 3000)->name, "cmdYes");
  EXPECT_EQ(g.topmostAt(form::Container::Stage, 3500, 3200)->name, "cmdNo");
  EXPECT_EQ(g.click("cmdYes"), "cmdYes");
  EXPECT_FALSE(g->lblAgain.visible);
  // A hidden button takes nothing: the click meets the stage's bare background.
  EXPECT_EQ(g.click("cmdNo"), "");
  EXPECT_TRUE(g->imgCard1.visible);
}

}  // namespace
