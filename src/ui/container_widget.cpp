#include "ui/container_widget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/pixels.h"

namespace ui {

namespace {
constexpr int kFrameWidth = app::frmPeblet::kStageFrame / form::kTwipsPerPixel;

QSize innerSize(QRect geometry, QFrame::Shape frame) {
  const int border = frame == QFrame::NoFrame ? 0 : kFrameWidth;
  return geometry.size() - QSize(2 * border, 2 * border);
}
}  // namespace

ContainerWidget::ContainerWidget(app::frmPeblet& s, form::Container container,
                                 const form::Color& backColor, QRect geometry, QFrame::Shape frame,
                                 PictureCache& pictures,
                                 std::function<void(const std::function<void()>&)> handle, QWidget* parent)
    : QFrame(parent),
      s_(s),
      container_(container),
      scene_(s, container, backColor, innerSize(geometry, frame), pictures),
      handle_(std::move(handle)) {
  setFrameStyle(frame | QFrame::Sunken);
  setLineWidth(kFrameWidth);
  setGeometry(geometry);
  // Every pixel is painted here, so Qt need not clear or blend anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

bool ContainerWidget::refresh() {
  const QRegion changed = scene_.takeChanges();
  if (changed.isEmpty()) return false;
  update(changed.translated(origin()));
  // A card may have come or gone under a pointer that did not move.
  if (underMouse()) showPointerFor(controlAt(mapFromGlobal(QCursor::pos())));
  return true;
}

void ContainerWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.save();
  painter.setClipRect(contentsRect());
  painter.translate(origin());
  scene_.paint(painter, event->rect().translated(-origin()));
  painter.restore();
  if (!contentsRect().contains(event->rect())) drawFrame(&painter);
}

const form::Placed* ContainerWidget::controlAt(QPoint widgetPoint) const {
  const QPoint p = widgetPoint - origin();
  if (!contentsRect().contains(widgetPoint)) return nullptr;
  return s_.controlAt(container_, toTwips(p.x()), toTwips(p.y()));
}

void ContainerWidget::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) pressed_ = controlAt(event->position().toPoint());
}

// A click is a press and a release on the same control, as with a button.
void ContainerWidget::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const form::Placed* target = controlAt(at);
  const bool click = target && target == pressed_;
  pressed_ = nullptr;
  if (!click) return;
  const QPoint p = at - origin();
  // The scene decides who takes the click once the ticks due before it have run.
  handle_([&] { s_.clickAt(container_, toTwips(p.x()), toTwips(p.y())); });
}

void ContainerWidget::mouseMoveEvent(QMouseEvent* event) {
  QFrame::mouseMoveEvent(event);
  showPointerFor(controlAt(event->position().toPoint()));
}

void ContainerWidget::showPointerFor(const form::Placed* control) {
  for (const form::Image* image : s_.images) {
    if (image == control && image->pointer == form::Pointer::ArrowQuestion) {
      setCursor(Qt::WhatsThisCursor);
      return;
    }
  }
  unsetCursor();
}

}  // namespace ui
