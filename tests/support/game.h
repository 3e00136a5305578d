#pragma once
// The game as the tests drive it: the window built with fake services and loaded, clicks and
// menu commands by control name, typing into the name box, and virtual time.

#include <string_view>

#include "app/frmPeblet.h"
#include "tests/support/fake_services.h"

namespace peblet_test {

class Game {
 public:
  Game();

  FakeSound sound;
  FakeBeeper beeper;
  FakeCalendar calendar;
  FakeRandomizer random;
  app::frmPeblet s;

  void click(std::string_view name) { s.click(name); }
  void choose(std::string_view menuName) { s.choose(menuName); }
  void type(std::string_view text) { s.txtName.type(text); }
  void pressEsc() { s.pressCancel(); }
  // Virtual time in milliseconds since start-up.
  form::Millis now() const { return s.clock.now(); }
  void advanceTo(form::Millis ms) { s.advanceTo(ms); }
  void advanceBy(form::Millis ms) { s.advanceBy(ms); }

  app::frmPeblet* operator->() { return &s; }
};

inline constexpr form::Millis seconds(double s) { return static_cast<form::Millis>(s * 1000 + (s < 0 ? -0.5 : 0.5)); }
inline constexpr form::Millis minutes(double m) { return static_cast<form::Millis>(m * 60000 + (m < 0 ? -0.5 : 0.5)); }

}  // namespace peblet_test
