#pragma once
// The game's window as the player sees it, on the offscreen platform: the scene built with fake
// services and loaded, the window shown and active, virtual time moved by the test (or by the
// driver, once the test starts it).

#include <QApplication>
#include <QTest>

#include "tests/support/game.h"
#include "ui/main_window.h"
#include "ui/pixels.h"
#include "ui/real_time_driver.h"

namespace peblet_ui_test {

struct ShownGame {
  ShownGame() {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qFatal("the window did not become active");
  }

  // Changes the scene as a handler would, then lets the window catch up.
  template <typename Change>
  void change(Change&& c) {
    c(game.s);
    window.refresh();
  }

  // A point of a control's container in the coordinates of the widget that draws it.
  QPoint inside(const form::Placed& c, QPoint offset = {}) const {
    const ui::ContainerWidget* on = c.container == form::Container::Stage ? window.stage() : window.clientArea();
    return ui::pixelRect(c).topLeft() + on->origin() + offset;
  }

  peblet_test::Game game;
  // The driver stands still until a test starts it; then it reads this wall clock.
  form::Millis wall = 0;
  ui::RealTimeDriver driver{game.s, [this] { window.refresh(); }, [this] { return wall; }};
  ui::MainWindow window{game.s, driver};
};

// Counts the clicks of a button, picture or menu item in place of its handler.
inline int* countClicks(form::Event& event) {
  auto count = std::make_shared<int>(0);
  event = [count] { ++*count; };
  return count.get();  // the event keeps it alive
}

}  // namespace peblet_ui_test
