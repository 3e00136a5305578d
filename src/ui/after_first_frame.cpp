#include "ui/after_first_frame.h"

#include <QEvent>

namespace ui {

namespace {
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget& widget, std::function<void()> then) : QObject(&widget), then_(std::move(then)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued: the painted frame is flushed to the screen before the call runs.
      QMetaObject::invokeMethod(this, [this] {
        then_();
        deleteLater();
      }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> then_;
};
}  // namespace

void afterFirstFrame(QWidget& widget, std::function<void()> then) {
  new FirstPaintWatch(widget, std::move(then));
}

}  // namespace ui
