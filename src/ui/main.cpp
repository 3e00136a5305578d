// Peblet: the game's one window, driven in real time.

#include "ui/assembled_game.h"
#include "ui/display_check.h"
#include "ui/look.h"

int main(int argc, char** argv) {
  // The window repaints a few small rectangles many times a second (droppings, the walk): sent
  // over the X connection they cost less than a shared-memory image, whose every reuse waits
  // for a round trip to the server.
  qputenv("QT_XCB_NO_MITSHM", "1");
  ui::StartUp startUp(argc, argv);
  ui::setUpLook();
  ui::AssembledGame game;
  game.start();
  startUp.windowShown();
  return QApplication::exec();
}
