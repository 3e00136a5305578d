#pragma once
// A group of pictures or timers read as one short text, for tables of expected states.

#include <initializer_list>
#include <string>

#include "app/frmPeblet.h"

namespace peblet_test {

// The shown pictures among `pictures`, each as "name@Left", in the order given, joined by " ".
inline std::string shownAt(std::initializer_list<const form::Image*> pictures) {
  std::string shown;
  for (const form::Image* p : pictures)
    if (p->visible) shown += (shown.empty() ? "" : " ") + p->name + "@" + std::to_string(p->left);
  return shown;
}

// The names of the shown controls among `controls`, in the order given, joined by " ".
inline std::string shownNames(std::initializer_list<const form::Placed*> controls) {
  std::string shown;
  for (const form::Placed* c : controls)
    if (c->visible) shown += (shown.empty() ? "" : " ") + c->name;
  return shown;
}

// The names of the running timers among `timers`, in the order given, joined by " ".
inline std::string runningNames(std::initializer_list<const form::Timer*> timers) {
  std::string running;
  for (const form::Timer* t : timers)
    if (t->running()) running += (running.empty() ? "" : " ") + t->name();
  return running;
}

// The pet's three pictures on the grass: eating, facing right, facing left.
inline std::string petPicturesShown(const app::frmPeblet& s) {
  return shownAt({&s.imgStage2C, &s.imgstage2, &s.imgStage2B});
}

// The five care buttons are shown and hidden together; true while all of them show.
inline bool careButtonsShown(const app::frmPeblet& s) {
  return s.cmdFeed.visible && s.cmdCandy.visible && s.cmdMed.visible && s.cmdClean.visible &&
         s.cmdPlay.visible;
}

}  // namespace peblet_test
