#pragma once
// Acting on several controls or timers at once, and the two-frame swap of the animations.

#include <initializer_list>

#include "form/controls.h"
#include "form/timers.h"

namespace form {

inline void show(std::initializer_list<Placed*> controls) {
  for (Placed* c : controls) c->visible = true;
}
inline void hide(std::initializer_list<Placed*> controls) {
  for (Placed* c : controls) c->visible = false;
}
inline void start(std::initializer_list<Timer*> timers) {
  for (Timer* t : timers) t->start();
}
inline void stop(std::initializer_list<Timer*> timers) {
  for (Timer* t : timers) t->stop();
}

// One step of a two-frame animation: a shown first frame gives way to the second; otherwise the
// first shows and the second goes, so two hidden frames start with the first.
inline void swapFrames(Image& first, Image& second) {
  const bool firstWasShown = first.visible;
  second.visible = firstWasShown;
  first.visible = !firstWasShown;
}

}  // namespace form
