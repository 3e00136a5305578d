// Hours of a player doing anything at any moment: every click, key and menu command at random
// times. The game must never break what it promises about its scene.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pet/gauges.h"
#include "tests/support/game.h"

namespace {

using peblet_test::Game;

// What holds in every scene, whatever the player did.
void expectSceneSound(const app::frmPeblet& s, const std::string& when) {
  SCOPED_TRACE(when);
  for (const form::Image* marker : {&s.imgHappybar, &s.imgHungrybar}) {
    EXPECT_GE(marker->top, pet::kGaugeFull) << marker->name;
    EXPECT_LE(marker->top, pet::kGaugeEmpty) << marker->name;
  }
  const std::pair<const form::Image*, const form::Image*> droppings[] = {
      {&s.imgPoop1, &s.imgPoop1B}, {&s.imgPoop2, &s.imgPoop2B}, {&s.imgPoop3, &s.imgPoop3B}};
  for (const auto& [frameA, frameB] : droppings)
    EXPECT_FALSE(frameA->visible && frameB->visible) << frameA->name;
  if (!s.tmrBeep.running()) {
    EXPECT_EQ(s.lblBeep.caption, "0");
  }
  for (const form::Image* pet : {&s.imgstage2, &s.imgStage2B, &s.imgStage2C})
    EXPECT_EQ(pet->top, 2640) << pet->name;
}

class Player {
 public:
  explicit Player(unsigned seed) : random_(seed) {}

  // One thing a player might do, described for the failure message.
  std::string act(Game& g) {
    static const char* const buttons[] = {"cmdDone", "cmdFeed", "cmdCandy", "cmdMed", "cmdClean",
                                          "cmdPlay", "cmdYes",  "cmdNo",    "imgCard1", "imgCard2",
                                          "imgCard3"};
    static const char* const menus[] = {"mnuDaytime", "mnuNighttime"};
    switch (pick(6)) {
      case 0:
      case 1: {
        const char* name = buttons[pick(std::size(buttons))];
        const std::string took = g.click(name);
        return std::string("click ") + name + " (" + took + ")";
      }
      case 2: {
        const char* name = menus[pick(std::size(menus))];
        g.choose(name);
        return std::string("choose ") + name;
      }
      case 3:
        g.pressEsc();
        return "Esc";
      case 4: {
        // The middle of any pixel inside the stage's frame.
        const int x = peblet_test::onPixel(static_cast<int>(pick(6435)));
        const int y = peblet_test::onPixel(static_cast<int>(pick(3435)));
        const std::string took = g.clickAt(form::Container::Stage, x, y);
        return "click the stage at " + std::to_string(x) + "," + std::to_string(y) + " (" + took + ")";
      }
      default:
        g.type(pick(4) == 0 ? "" : "Bo b");
        return "type";
    }
  }

  // Mostly quick successions, sometimes a long wait.
  form::Millis pause() { return pick(10) == 0 ? 1 + pick(120000) : 1 + pick(1500); }

 private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  std::mt19937 random_;
};

TEST(LongSession, AnythingAtAnyMomentForHoursKeepsTheSceneSound) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g;
    Player player(seed);
    for (int i = 0; i < 4000; ++i) g.random.scripted.push_back((i * 7919 % 1000) / 1000.0);
    // The scene is checked after every single tick too, not only between the player's moves.
    for (form::Timer* t : g->timers)
      t->onTick = [&g, t, tick = t->onTick] {
        if (tick) tick();
        expectSceneSound(g.s, t->name() + " at " + std::to_string(g.now()));
      };
    while (g.now() < peblet_test::minutes(180)) {
      const std::string what = player.act(g);
      expectSceneSound(g.s, what + " at " + std::to_string(g.now()));
      g.advanceBy(player.pause());
      expectSceneSound(g.s, "after " + what + ", at " + std::to_string(g.now()));
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
