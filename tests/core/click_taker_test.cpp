// Which control takes a player's click where buttons, the name box and the stage overlap, and
// what a click on the name box does to the pictures beneath it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/game.h"

namespace {

using form::Container;
using peblet_test::Game;

// Every button and the name box shown at once, which no life brings about: the bottom two pixel
// rows of "Start Game" reach into the first row of care buttons.
void showEveryWindowedControl(app::frmPeblet& s) {
  for (form::CommandButton* b : s.buttons) b->visible = true;
  s.txtName.visible = true;
}

TEST(ClickTaker, WhereWindowedControlsOverlapTheOneEarlierInTheTableTakesIt) {
  struct Row {
    const char* where;
    std::function<void(app::frmPeblet&)> change;
    Container container;
    int x, y;
    const char* taker;
  } rows[] = {
      {"Candy (26) over Start Game (42)", showEveryWindowedControl, Container::Window, 2500, 4815, "cmdCandy"},
      {"Start Game (42) over Feed (108)", showEveryWindowedControl, Container::Window, 3000, 4815, "cmdDone"},
      {"Feed where Start Game is hidden",
       [](app::frmPeblet& s) {
         showEveryWindowedControl(s);
         s.cmdDone.visible = false;
       },
       Container::Window, 3000, 4815, "cmdFeed"},
      {"the name box (24) over the stage's frame (47)", [](app::frmPeblet&) {}, Container::Window, 4000, 3487,
       "txtName"},
      {"the stage's frame beside the name box", [](app::frmPeblet&) {}, Container::Window, 3600, 3487, ""},
      {"the stage's frame once the name box is gone", [](app::frmPeblet& s) { s.txtName.visible = false; },
       Container::Window, 4000, 3487, ""},
      {"the grass just above the name box", [](app::frmPeblet&) {}, Container::Stage, 3900, 3427, "imgGrass"},
      {"a name box moved over the stage's inside",
       [](app::frmPeblet& s) { s.txtName.top = 3000; },
       Container::Stage, 3900, 3100, "txtName"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.where);
    Game g;
    r.change(g.s);
    const form::Placed* taker = g.topmostAt(r.container, r.x, r.y);
    EXPECT_EQ(taker ? taker->name : "", r.taker);
  }
}

TEST(ClickTaker, TheNameBoxTakesAClickForItselfAlone) {
  Game g;
  // A picture that counts its clicks, lying under the name box.
  int clicks = 0;
  g->imgHappybar.onClick = [&] { ++clicks; };
  g->imgHappybar.left = g->txtName.left;
  g->imgHappybar.top = g->txtName.top;
  g->imgHappybar.visible = true;
  const int x = peblet_test::onPixel(3800), y = peblet_test::onPixel(3600);

  EXPECT_EQ(g.clickAt(Container::Window, x, y), "txtName");
  EXPECT_EQ(g.click("txtName"), "txtName");
  EXPECT_EQ(clicks, 0);

  g->txtName.visible = false;
  EXPECT_EQ(g.clickAt(Container::Window, x, y), "imgHappybar");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
