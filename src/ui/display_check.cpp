#include "ui/display_check.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace ui {

namespace {
struct Held {
  QtMsgType type;
  std::string category;
  QString message;
};
std::mutex holding;  // the toolkit's own threads may speak too
std::vector<Held>* held = nullptr;
QtMessageHandler previous = nullptr;

// The platform plugins' complaints that came before the failure, with the failure itself, on
// one line: "Could not find the Qt platform plugin "nonsense" in ""; This application failed...".
QString toolkitsReason(const QString& failure) {
  QStringList said;
  for (const Held& m : *held)
    if (m.type != QtDebugMsg && m.type != QtInfoMsg && m.category.starts_with("qt.qpa")) said << m.message.simplified();
  said << failure.simplified();
  return said.join("; ");
}

bool noDisplay() {
  for (const Held& m : *held)
    if (m.category.starts_with("qt.qpa") && m.message.contains("connect to display", Qt::CaseInsensitive)) return true;
  return false;
}

// Until the window is shown, the toolkit's own messages are held back: a fatal one ends the
// program with one line of ours, naming the missing display where that is the cause and giving
// the toolkit's reason otherwise; the others are passed on afterwards.
void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const std::lock_guard lock(holding);
  if (held == nullptr) return previous(type, context, message);
  if (type == QtFatalMsg) {
    const QString reason = noDisplay() ? "no display could be opened (is DISPLAY set to a running X server?)"
                                       : toolkitsReason(message);
    std::fprintf(stderr, "peblet: cannot open the window: %s\n", reason.toLocal8Bit().constData());
    std::_Exit(kCannotOpenStatus);
  }
  held->push_back({type, context.category ? context.category : "", message});
}
}  // namespace

StartUp::StartUp(int& argc, char** argv) {
  held = new std::vector<Held>;
  previous = qInstallMessageHandler(holdOrEnd);
  application_ = std::make_unique<QApplication>(argc, argv);
}

void StartUp::windowShown() {
  std::unique_ptr<std::vector<Held>> messages;
  {
    const std::lock_guard lock(holding);
    if (held == nullptr) return;
    qInstallMessageHandler(previous);
    messages.reset(std::exchange(held, nullptr));
  }
  for (const Held& m : *messages) previous(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.c_str()), m.message);
}

// Ended before the window was shown: what the toolkit said is not lost.
StartUp::~StartUp() { windowShown(); }

}  // namespace ui
