/*
 * Paints one container's images and drawn labels, and finds which pixels need repainting. The
 * constructor gathers the container's items once, orders them back to front and records how each
 * looks; paint draws the visible ones that meet a dirty rectangle, and takeChanges compares each
 * item with that record, returns the region that differs and updates the record.
 */
#include "ui/container_scene.h"

#include <algorithm>

#include "ui/label_text.h"
#include "ui/look.h"
#include "ui/pixels.h"

namespace ui {

namespace {
int placeOf(const form::Image* image, const form::Label* label) {
  return image ? image->place : label->place;
}
}  // namespace

ContainerScene::ContainerScene(const app::frmPeblet& s, form::Container container,
                               const form::Color& backColor, QSize area, PictureCache& pictures)
    : backColor_(backColor), seenBackColor_(backColor), area_(QPoint(0, 0), area), pictures_(pictures) {
  for (const form::Image* image : s.images)
    if (image->container == container) items_.push_back({image, nullptr});
  // Counters hold numbers as text and are never drawn.
  for (const form::Label* label : s.labels)
    if (label->container == container && !label->counter) items_.push_back({nullptr, label});
  // Higher place first, so lower places paint later and lie on top: places 3, 0, 1 paint as 3, 1,
  // 0; equal places have no fixed order.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return placeOf(a.image, a.label) > placeOf(b.image, b.label);
  });
  // seen_ runs parallel to items_, index for index, and takeChanges relies on that.
  for (const Item& item : items_) seen_.push_back(look(item));
}

ContainerScene::Seen ContainerScene::look(const Item& item) const {
  if (item.image) return {item.image->visible, pictures_.drawnRect(*item.image), {}};
  return {item.label->visible, pixelRect(*item.label), item.label->caption};
}

void ContainerScene::paint(QPainter& painter, const QRect& dirty) {
  painter.fillRect(dirty & area_, toQColor(backColor_));
  for (const Item& item : items_) {
    if (item.image && item.image->visible) {
      const QRect rect = pictures_.drawnRect(*item.image);
      if (rect.intersects(dirty)) painter.drawPixmap(rect.topLeft(), pictures_.drawn(*item.image));
    } else if (item.label && item.label->visible && pixelRect(*item.label).intersects(dirty)) {
      paintLabel(painter, *item.label);
    }
  }
}

void ContainerScene::paintLabel(QPainter& painter, const form::Label& label) const {
  const QRect rect = pixelRect(label);
  if (label.opaque) painter.fillRect(rect, toQColor(label.backColor));
  const QFont font = gameFont(label.fontSize);
  const QFontMetrics metrics(font);
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const int align = label.alignment == form::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  int top = rect.top();
  // Plain text always: QPainter never reads markup, and without a mnemonic flag "&" stays "&".
  for (const QString& line : breakAtBlanks(QString::fromStdString(label.caption), metrics, rect.width())) {
    // QRect's bottom() is its last row, so drawing stops once a line would start below the label;
    // with top 10, height 30 and 13-pixel lines, lines start at 10, 23 and 36, the third clipped
    // after row 39.
    if (top >= rect.bottom() + 1) break;
    painter.drawText(QRect(rect.left(), top, rect.width(), metrics.height()),
                     align | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line);
    top += metrics.height();
  }
  painter.restore();
}

QRegion ContainerScene::takeChanges() {
  QRegion changed;
  if (backColor_ != seenBackColor_) {
    seenBackColor_ = backColor_;
    changed += area_;
  }
  // Runs after every tick: what is hidden and was hidden costs nothing, and nothing is copied
  // unless it changed.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    Seen& before = seen_[i];
    const bool shown = item.image ? item.image->visible : item.label->visible;
    // An item hidden both before and now adds nothing, even if it moved or its caption changed.
    if (!shown && !before.shown) continue;
    const QRect rect = item.image ? pictures_.drawnRect(*item.image) : pixelRect(*item.label);
    const bool sameCaption = !item.label || item.label->caption == before.caption;
    if (shown == before.shown && rect == before.rect && sameCaption) continue;
    // A move or resize dirties both the old and the new rectangle; a hide dirties only the old
    // one, a show only the new.
    if (before.shown) changed += before.rect;
    if (shown) changed += rect;
    before = look(item);
  }
  // An empty region is returned as it is; anything else is cut to the scene's area.
  return changed.isEmpty() ? changed : changed & area_;
}

}  // namespace ui
