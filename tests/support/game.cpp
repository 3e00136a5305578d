#include "tests/support/game.h"

#include <stdexcept>

#include "bindings/bindings.h"

namespace peblet_test {

namespace {
// Coarse, so that a covered picture costs little, and fine enough for the strips of a card
// that the speech texts leave free.
constexpr int kGridStep = 8 * form::kTwipsPerPixel;

// The stage shows only what lies inside its frame; the window's pictures and labels end at the
// client area's edges.
bool withinReach(const app::frmPeblet& s, form::Container container, int x, int y) {
  if (container == form::Container::Stage) {
    const int frame = app::frmPeblet::kStageFrame;
    return x >= 0 && y >= 0 && x < s.Picture1.width - 2 * frame && y < s.Picture1.height - 2 * frame;
  }
  return x >= 0 && y >= 0 && x < app::frmPeblet::kClientWidth && y < app::frmPeblet::kClientHeight;
}

// The shown button, name box or stage at a point of a container: they lie over every picture and
// label, and where they overlap each other the one earlier in the table lies on top.
const form::Placed* windowedAt(const app::frmPeblet& s, form::Container container, int x, int y) {
  const form::Placed* top = nullptr;
  auto consider = [&](const form::Placed& c) {
    if (c.container == container && c.visible && c.contains(x, y) && (!top || c.place < top->place))
      top = &c;
  };
  for (const form::CommandButton* b : s.buttons) consider(*b);
  for (const form::TextBox* t : s.textBoxes) consider(*t);
  consider(s.Picture1);
  return top;
}

Point centreOf(const form::Placed& c) {
  return {onPixel(c.left + c.width / 2), onPixel(c.top + c.height / 2)};
}

// The first pixel's middle at or after a coordinate.
int firstPixelFrom(int twips) {
  const int middle = onPixel(twips);
  return middle >= twips ? middle : middle + form::kTwipsPerPixel;
}
}  // namespace

Game::Game() : s(form::Services{sound, beeper, calendar, random}) {
  sound.clock = &s.clock;
  beeper.clock = &s.clock;
  bindings::bindEvents(s);
  s.load();
}

const form::Placed* Game::topmostAt(form::Container container, int x, int y) const {
  if (!withinReach(s, container, x, y)) return nullptr;
  if (container == form::Container::Stage) {
    // A window's control that lies over the stage there takes the click before the stage sees it.
    const int frame = app::frmPeblet::kStageFrame;
    const form::Placed* over =
        windowedAt(s, form::Container::Window, s.Picture1.left + frame + x, s.Picture1.top + frame + y);
    if (over != &s.Picture1) return over;
  }
  if (const form::Placed* windowed = windowedAt(s, container, x, y))
    return windowed == &s.Picture1 ? nullptr : windowed;  // under the stage: a point of the stage's own
  return s.controlAt(container, x, y);
}

std::optional<Point> Game::pointOnTop(const form::Placed& control) const {
  if (!control.visible) return std::nullopt;
  auto onTopAt = [&](Point p) { return topmostAt(control.container, p.x, p.y) == &control; };
  if (const Point centre = centreOf(control); onTopAt(centre)) return centre;
  for (int y = firstPixelFrom(control.top); y < control.top + control.height; y += kGridStep)
    for (int x = firstPixelFrom(control.left); x < control.left + control.width; x += kGridStep)
      if (onTopAt({x, y})) return Point{x, y};
  return std::nullopt;
}

std::string Game::click(std::string_view name) {
  const form::Placed* control = s.button(name);
  if (!control) control = s.image(name);
  if (!control) control = s.label(name);
  if (!control) control = s.textBox(name);
  if (!control) throw std::invalid_argument("no control to click: " + std::string(name));
  const Point at = pointOnTop(*control).value_or(centreOf(*control));
  return clickAt(control->container, at.x, at.y);
}

std::string Game::clickAt(form::Container container, int x, int y) {
  if (s.ended()) return "";
  const form::Placed* taker = topmostAt(container, x, y);
  if (!taker) return "";
  const std::string name = taker->name;
  if (s.button(name)) {
    s.click(name);
  } else if (!s.textBox(name)) {
    // The name box only takes the focus: nothing beneath it hears of the click.
    s.clickAt(container, x, y);
  }
  return name;
}

}  // namespace peblet_test
