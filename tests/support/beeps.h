#pragma once
// Reading the four-beep alarm off the fake beeper.

#include <vector>

#include "tests/support/game.h"

namespace peblet_test {

// The beeps sounded after `from` up to and including `to`.
inline std::vector<form::Millis> beepsBetween(const Game& g, form::Millis from, form::Millis to) {
  std::vector<form::Millis> between;
  for (form::Millis at : g.beeper.beeps)
    if (at > from && at <= to) between.push_back(at);
  return between;
}

// The four beeps of a series started from rest at `start`.
inline std::vector<form::Millis> seriesFrom(form::Millis start) {
  return {start + 300, start + 600, start + 900, start + 1200};
}

}  // namespace peblet_test
