#pragma once
// Reading day and night off the scene, and a whole-scene picture to show that a command changed
// nothing.

#include <set>
#include <string>
#include <vector>

#include "tests/support/scene_state.h"

namespace peblet_test {

// "night" while the sleep list's scene stands, "day" while the day scene stands with the night's
// pictures and timers gone, else "mixed".
inline std::string dayOrNight(const app::frmPeblet& s) {
  const bool night = s.Picture1.backColor == form::kBlack && s.imgMoon.visible &&
                     !s.imgSun.visible && !s.imgGrass.visible && s.tmrSleep.running();
  const bool day = s.Picture1.backColor == form::kWhite && !s.imgMoon.visible &&
                   s.imgSun.visible && s.imgGrass.visible && !s.imgSleep1.visible &&
                   !s.imgSleep2.visible && !s.tmrSleep.running() && !s.tmrSleepsound.running();
  return night ? "night" : day ? "day" : "mixed";
}

// The sleeping face that shows: "1" (mouth shut), "2" (snoring), "1+2" or "-".
inline std::string sleepFace(const app::frmPeblet& s) {
  if (s.imgSleep1.visible && s.imgSleep2.visible) return "1+2";
  return s.imgSleep1.visible ? "1" : s.imgSleep2.visible ? "2" : "-";
}

// What shows, what runs, the stage's colour, the two items of "&Time" and the walking pictures'
// places: everything a command of that menu could change.
inline std::string sceneOf(const app::frmPeblet& s) {
  std::string scene = "shown:";
  for (const std::string& name : shownControls(s)) scene += " " + name;
  scene += "\nrunning:";
  for (const std::string& name : runningTimers(s)) scene += " " + name;
  scene += "\nstage: " + std::string(s.Picture1.backColor == form::kBlack ? "black" : "white");
  scene += "\nenabled: Daytime " + std::to_string(s.mnuDaytime.enabled) + ", NightTime " +
           std::to_string(s.mnuNighttime.enabled);
  scene += "\nLeft: imgstage2 " + std::to_string(s.imgstage2.left) + ", imgStage2B " +
           std::to_string(s.imgStage2B.left);
  return scene;
}

// The names that came ("+name") and went ("-name") from one list to the other.
inline std::set<std::string> comeAndGone(const std::vector<std::string>& before,
                                         const std::vector<std::string>& after) {
  const std::set<std::string> was(before.begin(), before.end());
  const std::set<std::string> is(after.begin(), after.end());
  std::set<std::string> changes;
  for (const std::string& name : is)
    if (!was.count(name)) changes.insert("+" + name);
  for (const std::string& name : was)
    if (!is.count(name)) changes.insert("-" + name);
  return changes;
}

}  // namespace peblet_test
