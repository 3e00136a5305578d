/*
 * Checks the form as it loads: every control has a unique place from 1 to 138, and each image sits
 * in the stage or the window by its place. It checks which controls and timers are live at
 * start-up, the menus, captions and looks. It then checks the form's input rules: quitting,
 * disabled menu items, hidden controls, clicks hitting the topmost control, the name box limit and
 * exact positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/game.h"
#include "tests/support/scene_state.h"

namespace {

using peblet_test::Game;
using peblet_test::shownControls;

TEST(Window, EveryPlaceFrom1To138OnceWithItsContainer) {
  Game g;
  std::set<int> places;
  // insert reports false for a place already taken, so a duplicate is flagged by its number.
  auto take = [&](int place) { EXPECT_TRUE(places.insert(place).second) << place; };
  for (auto* t : g->timers) take(t->place());
  for (auto* c : g->images) take(c->place);
  for (auto* c : g->labels) take(c->place);
  for (auto* c : g->buttons) take(c->place);
  for (auto* c : g->textBoxes) take(c->place);
  for (auto* c : g->menus) take(c->place);
  // Picture1 is in none of the lists, so it is counted by itself.
  take(g->Picture1.place);
  EXPECT_EQ(places.size(), 138u);
  EXPECT_EQ(*places.begin(), 1);
  EXPECT_EQ(*places.rbegin(), 138);
  EXPECT_EQ(g->timers.size(), 40u);
  EXPECT_EQ(g->images.size(), 46u);
  for (auto* c : g->images)
    EXPECT_EQ(c->container, (c->place >= 48 && c->place <= 107) ? form::Container::Stage
                                                                 : form::Container::Window)
        << c->name;
  // The stage and window split applies to buttons too, not just images.
  EXPECT_EQ(g->cmdYes.container, form::Container::Stage);
  EXPECT_EQ(g->cmdFeed.container, form::Container::Window);
}

// Only the opening's pictures and the name row are visible at load.
TEST(Window, ExactlyTheOpeningSceneShowsAtStartUp) {
  Game g;
  EXPECT_EQ(shownControls(g.s),
            (std::vector<std::string>{"cmdDone", "imgAlien", "imgGrass", "imgShip", "lblName",
                                      "lblhatchname", "txtName"}));
  EXPECT_TRUE(g->Picture1.visible);
  EXPECT_EQ(g->Picture1.backColor, form::kWhite);
  EXPECT_EQ(g->txtName.text, "");
  EXPECT_EQ(g->lblhatchname.caption, "");
  EXPECT_TRUE(g->lblhatchname.opaque);
}

TEST(Window, FourTimersRunAtLoad) {
  Game g;
  EXPECT_EQ(peblet_test::runningTimers(g.s),
            (std::vector<std::string>{"tmrDie", "tmrNight", "tmrAlien", "tmrTime"}));
  // An interval of 1 makes tmrTime tick once per minimum period, as the Timers tests show.
  EXPECT_EQ(g->tmrTime.interval(), 1);
  EXPECT_EQ(g->tmrDie.interval(), 10000);
}

TEST(Window, MenusAndTheirShortcuts) {
  Game g;
  struct Row {
    const char* name;
    const char* caption;
    const char* parent;
    const char* shortcut;
    bool enabled;
  } rows[] = {
      {"mnuFile", "&File", "", "", true},
      {"mnuQuitItem", "Quit", "mnuFile", "Ctrl+Q", true},
      {"mnuTime", "&Time", "", "", true},
      {"mnuDaytime", "Daytime", "mnuTime", "Ctrl+D", false},
      {"mnuNighttime", "NightTime", "mnuTime", "Ctrl+N", false},
  };
  for (const Row& r : rows) {
    const form::Menu* m = g->menu(r.name);
    ASSERT_NE(m, nullptr) << r.name;
    EXPECT_EQ(m->caption, r.caption);
    EXPECT_EQ(m->parent, r.parent);
    EXPECT_EQ(m->shortcut, r.shortcut);
    EXPECT_EQ(m->enabled, r.enabled) << r.name;
  }
}

TEST(Window, CaptionsKeepTheirBlanks) {
  Game g;
  // Trailing and inner blanks are kept exactly as loaded.
  EXPECT_EQ(g->lblTime.caption, "Seconds Left Until      ");
  EXPECT_EQ(g->lblHappy.caption, "H a p p y ");
  EXPECT_EQ(g->lblHungry.caption, "H u n g r y");
  EXPECT_EQ(g->lblBornDied.caption, "Born     Died");
  EXPECT_EQ(g->lblClean.caption,
            "I can't do that with this poop on the floor,  clean up my poop first.");
  EXPECT_EQ(g->lblName.caption, "Your Peblet's name is");
  EXPECT_EQ(g->lblWeightNo.caption, "10lbs");
  EXPECT_EQ(g->lblSecondsLeftNo.caption, "60");
  EXPECT_EQ(g->lblBars2.caption, "");
  // Every counter starts at "0", which leadingNumber reads as 0.
  for (const char* counter : {"lblGrow", "lblDie", "lblFlush", "lblPoop", "lblCandy", "lblBeep"})
    EXPECT_EQ(g->label(counter)->caption, "0") << counter;
}

TEST(Window, LooksOfSomeRows) {
  Game g;
  EXPECT_EQ(g->lblCard1No.fontSize, 26.25);
  EXPECT_EQ(g->lblCard1No.backColor, form::Color{0x0000FF});
  EXPECT_EQ(g->lblCard1No.alignment, form::Alignment::Centre);
  EXPECT_EQ(g->lblSick.backColor, form::kWhite);
  EXPECT_TRUE(g->lblSick.opaque);
  EXPECT_FALSE(g->lblWantplay.opaque);
  EXPECT_EQ(g->lblHappy.fontSize, 12);
  EXPECT_TRUE(g->cmdPlay.cancel);
  EXPECT_EQ(g->imgCard2.pointer, form::Pointer::ArrowQuestion);
  EXPECT_FALSE(g->imgGrass.stretch);
  EXPECT_EQ(g->imgGrass.left, -120);
  EXPECT_EQ(g->imgStage1.left, 2000);
  EXPECT_EQ(g->imgCard3.top, 700);
  EXPECT_EQ(g->txtName.maxLength, 9);
}

TEST(Window, LoadSeedsTheRandomNumbersOnce) {
  Game g;
  EXPECT_EQ(g.random.seeds, 1);
  EXPECT_EQ(g.random.draws, 0);
}

TEST(Window, QuitEndsEverythingAtOnce) {
  Game g;
  bool closed = false;
  // onEnded must fire during the quit itself, not at a later tick.
  g->onEnded = [&] { closed = true; };
  g.advanceTo(5000);
  g.choose("mnuQuitItem");
  EXPECT_TRUE(closed);
  EXPECT_TRUE(g->ended());
  const auto alienLeft = g->imgAlien.left;
  g.advanceTo(60000);
  // The alien stays put and nothing is left due, so no timer ticks after the quit.
  EXPECT_EQ(g->imgAlien.left, alienLeft);
  EXPECT_FALSE(g->clock.nextDue().has_value());
}

TEST(Window, DisabledMenuItemsCannotBeChosen) {
  Game g;
  bool chosen = false;
  // The handler is replaced, so the test sees only whether choose reaches it.
  g->mnuNighttime.onClick = [&] { chosen = true; };
  g.choose("mnuNighttime");
  EXPECT_FALSE(chosen);
  g->mnuNighttime.enabled = true;
  g.choose("mnuNighttime");
  EXPECT_TRUE(chosen);
}

TEST(Window, HiddenControlsTakeNoClicks) {
  Game g;
  int clicks = 0;
  g->cmdPlay.onClick = [&] { ++clicks; };
  g.click("cmdPlay");
  // cmdPlay is the cancel button, so Esc reaches it only while it is shown.
  g.pressEsc();
  EXPECT_EQ(clicks, 0);
  g->cmdPlay.visible = true;
  g.pressEsc();
  g.click("cmdPlay");
  // One click comes from Esc and one from the mouse.
  EXPECT_EQ(clicks, 2);
}

TEST(Window, AClickGoesToTheTopmostShownPictureOrLabel) {
  Game g;
  int card1 = 0;
  g->imgCard1.onClick = [&] { ++card1; };
  g->imgCard1.visible = true;
  // The card's value label lies over the card and takes the click where it is shown.
  g->lblCard1No.visible = true;
  // The shown label covers this point on the card, so it takes the click.
  g->clickAt(form::Container::Stage, 800, 1400);
  EXPECT_EQ(card1, 0);
  // This point is on the card but outside the label.
  g->clickAt(form::Container::Stage, 300, 1000);
  EXPECT_EQ(card1, 1);
  g->lblCard1No.visible = false;
  g->clickAt(form::Container::Stage, 800, 1400);
  EXPECT_EQ(card1, 2);
  // With the label hidden, the card is the topmost control at that point; a point over no control
  // gives null.
  EXPECT_EQ(g->controlAt(form::Container::Stage, 800, 1400), &g->imgCard1);
  EXPECT_EQ(g->controlAt(form::Container::Stage, 100, 100), nullptr);
}

TEST(Window, NameBoxTakesAtMostNineCharactersExactlyAsTyped) {
  Game g;
  // Markup is kept as plain characters; the tenth character, "x", is dropped.
  g.type("<b>&amp; x");
  EXPECT_EQ(g->txtName.text, "<b>&amp; ");
  Game h;
  h.type("ÄöüßéèçñØ!");
  // Letters that need more than one byte still count as one character each toward the nine.
  EXPECT_EQ(h->txtName.text, "ÄöüßéèçñØ");
  EXPECT_EQ(h->txtName.length(), 9);
}

TEST(Window, PositionsReadBackExactly) {
  Game g;
  g->imgStage1.left += 231;
  g->imgStage1.left -= 231 * 3;
  // 2000 + 231 - 693 = 1538, which is 2000 - 462, with no rounding along the way.
  EXPECT_EQ(g->imgStage1.left, 2000 - 462);
  g->imgFood.left = -900;
  EXPECT_EQ(g->imgFood.left, -900);
}

}  // namespace
