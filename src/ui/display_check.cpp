#include "ui/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {
struct Held {
  QtMsgType type;
  std::string category;
  QString message;
};
std::vector<Held>* held = nullptr;

// While the application opens, the toolkit's own complaints about the display are held back:
// a fatal one ends the program with one line of ours, the others are passed on afterwards.
void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fputs("peblet: cannot open the window: no display could be opened "
               "(is DISPLAY set to a running X server?)\n", stderr);
    std::_Exit(kNoDisplayStatus);
  }
  held->push_back({type, context.category ? context.category : "", message});
}
}  // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
  std::vector<Held> messages;
  held = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(holdOrEnd);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  held = nullptr;
  for (const Held& m : messages) previous(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.c_str()), m.message);
  return application;
}

}  // namespace ui
