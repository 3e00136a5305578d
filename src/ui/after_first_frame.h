#pragma once
// Work that would hold up the window's first frame waits until that frame is on the screen.

#include <QWidget>
#include <functional>

namespace ui {

// Runs `then` once, when the event loop is next free after `widget` was first painted.
void afterFirstFrame(QWidget& widget, std::function<void()> then);

}  // namespace ui
