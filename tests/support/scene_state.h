#pragma once
// What a test reads off the whole scene at once, and the way to a hatched pet.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/game.h"

namespace peblet_test {

// The names of the shown pictures, labels, buttons and name box, sorted.
inline std::vector<std::string> shownControls(const app::frmPeblet& s) {
  std::vector<std::string> shown;
  for (auto* c : s.images) if (c->visible) shown.push_back(c->name);
  for (auto* c : s.labels) if (c->visible) shown.push_back(c->name);
  for (auto* c : s.buttons) if (c->visible) shown.push_back(c->name);
  for (auto* c : s.textBoxes) if (c->visible) shown.push_back(c->name);
  std::sort(shown.begin(), shown.end());
  return shown;
}

// The names of the running timers, in place order.
inline std::vector<std::string> runningTimers(const app::frmPeblet& s) {
  std::vector<std::string> running;
  for (auto* t : s.timers)
    if (t->running()) running.push_back(t->name());
  return running;
}

// The pet pictures that show, each with its Left: "imgstage2@2505", joined by "+".
inline std::string petShown(const app::frmPeblet& s) {
  std::string shown;
  for (const form::Image* pet : {&s.imgStage1E, &s.imgstage2, &s.imgStage2B})
    if (pet->visible)
      shown += (shown.empty() ? "" : "+") + pet->name + "@" + std::to_string(pet->left);
  return shown;
}

// Types the name and clicks "Start Game" at `at`; the pet hatches 61 s later. Returns that time.
inline form::Millis nameAndHatch(Game& g, std::string_view name = "Bob", form::Millis at = 0) {
  g.advanceTo(at);
  g.type(name);
  g.click("cmdDone");
  const form::Millis hatch = at + seconds(61);
  g.advanceTo(hatch);
  return hatch;
}

}  // namespace peblet_test
