#pragma once
// The way to a laid-out card table, and deals scripted by their values.

#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "tests/support/scene_state.h"

namespace peblet_test {

// Hatches the pet and clicks "Play Game" 5 s later, long before the first dropping and after
// the hatch's beeps. Returns the time of the click.
inline form::Millis hatchAndLayOutTable(Game& g) {
  const form::Millis play = nameAndHatch(g) + seconds(5);
  g.advanceTo(play);
  g.click("cmdPlay");
  return play;
}

// The next deal gives these values to cards 1, 2 and 3.
inline void scriptDeal(Game& g, int card1, int card2, int card3) {
  for (int value : {card1, card2, card3}) g.random.scripted.push_back((value + 0.5) / 10);
}

// Lays the table out, picks `card` on a deal of these values and lets 10 s pass, with the result
// on the table. Returns that time.
inline form::Millis resultOnTable(Game& g, int card1, int card2, int card3, std::string_view card) {
  const form::Millis laidOut = hatchAndLayOutTable(g);
  scriptDeal(g, card1, card2, card3);
  g.click(card);
  g.advanceTo(laidOut + seconds(10));
  return g.now();
}

// What one event changed: the controls it brought up and took away, the timers it started and
// stopped.
struct SceneChange {
  using Names = std::set<std::string>;
  Names shown, hidden, started, stopped;
  bool operator==(const SceneChange&) const = default;
};

inline void PrintTo(const SceneChange& c, std::ostream* os) {
  auto list = [os](const char* what, const SceneChange::Names& names) {
    *os << what << " {";
    for (const auto& name : names) *os << " " << name;
    *os << " } ";
  };
  list("shown", c.shown), list("hidden", c.hidden);
  list("started", c.started), list("stopped", c.stopped);
}

// Takes the scene as it stands, to tell later what has changed since.
class SceneWatch {
 public:
  explicit SceneWatch(const app::frmPeblet& s)
      : s_(s), shown_(asSet(shownControls(s))), running_(asSet(runningTimers(s))) {}

  SceneChange change() const {
    const auto shown = asSet(shownControls(s_));
    const auto running = asSet(runningTimers(s_));
    return {minus(shown, shown_), minus(shown_, shown), minus(running, running_),
            minus(running_, running)};
  }

 private:
  using Names = SceneChange::Names;
  template <typename List>
  static Names asSet(const List& names) {
    return {names.begin(), names.end()};
  }
  static Names minus(const Names& from, const Names& other) {
    Names left;
    for (const auto& name : from)
      if (!other.count(name)) left.insert(name);
    return left;
  }

  const app::frmPeblet& s_;
  Names shown_, running_;
};

}  // namespace peblet_test
