#pragma once
// The game as the tests drive it: the window built with fake services and loaded, a player's
// clicks (by control name or at a point), menu commands by name, typing into the name box, and
// virtual time.

#include <optional>
#include <string>
#include <string_view>

#include "app/frmPeblet.h"
#include "tests/support/fake_services.h"

namespace peblet_test {

// A point of a container, in twips.
struct Point {
  int x = 0;
  int y = 0;
};

class Game {
 public:
  Game();

  FakeSound sound;
  FakeBeeper beeper;
  FakeCalendar calendar;
  FakeRandomizer random;
  app::frmPeblet s;

  // A player's click on the control of that name, at a point where it lies on top (see
  // `pointOnTop`); where it lies on top nowhere, at its centre, where whatever lies on top there
  // takes the click. Returns the name of the control that took it ("" for none).
  std::string click(std::string_view name);
  // A player's click at a point of a container, in twips: a shown button or the name box there
  // takes it (they lie over every picture and label, and where they overlap each other or the
  // stage the one earlier in the table lies on top), else the topmost shown picture or label. The
  // name box only takes the focus. Returns the name of the control that took it ("" for none, or
  // once the program has ended).
  std::string clickAt(form::Container container, int x, int y);
  // The control that a click at that point reaches, or null: out of the player's reach (outside
  // the stage's frame, under the stage, beyond the client area) nothing does.
  const form::Placed* topmostAt(form::Container container, int x, int y) const;
  // The point where a player clicks the control: the middle of a pixel, its centre where the
  // control lies on top there, else the first such point of a grid 8 pixels apart over it,
  // row by row from its top-left corner; none while it is hidden or covered at every such point.
  std::optional<Point> pointOnTop(const form::Placed& control) const;

  void choose(std::string_view menuName) { s.choose(menuName); }
  void type(std::string_view text) { s.txtName.type(text); }
  void pressEsc() { s.pressCancel(); }
  // Virtual time in milliseconds since start-up.
  form::Millis now() const { return s.clock.now(); }
  void advanceTo(form::Millis ms) { s.advanceTo(ms); }
  void advanceBy(form::Millis ms) { s.advanceBy(ms); }

  app::frmPeblet* operator->() { return &s; }
};

// The middle of the pixel that holds a point, in twips: where a mouse click lands.
constexpr int onPixel(int twips) {
  const int pixel = (twips >= 0 ? twips : twips - form::kTwipsPerPixel + 1) / form::kTwipsPerPixel;
  return pixel * form::kTwipsPerPixel + form::kTwipsPerPixel / 2;
}

inline constexpr form::Millis seconds(double s) { return static_cast<form::Millis>(s * 1000 + (s < 0 ? -0.5 : 0.5)); }
inline constexpr form::Millis minutes(double m) { return static_cast<form::Millis>(m * 60000 + (m < 0 ? -0.5 : 0.5)); }

}  // namespace peblet_test
