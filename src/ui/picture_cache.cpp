#include "ui/picture_cache.h"

#include "ui/picture_source.h"
#include "ui/pixels.h"

namespace ui {

PictureCache::PictureCache(const std::vector<form::Image*>& images) : order_(images.begin(), images.end()) {
  for (const form::Image* image : images) entries_[image].ownSize = pictureSize(*image);
}

bool PictureCache::renderNext() {
  if (next_ == order_.size()) return false;
  drawn(*order_[next_++]);
  return true;
}

QRect PictureCache::drawnRect(const form::Image& image) const {
  if (image.stretch) return pixelRect(image);
  return QRect(QPoint(toPixels(image.left), toPixels(image.top)), entries_.at(&image).ownSize);
}

// Only the picture as drawn is kept: a stretched one is scaled again from the drawing when its
// control takes a new size.
const QPixmap& PictureCache::drawn(const form::Image& image) {
  Entry& entry = entries_.at(&image);
  const QSize size = drawnRect(image).size();
  if (entry.pixmap.size() != size && !size.isEmpty()) {
    const QImage picture = pictureOf(image);
    entry.pixmap = QPixmap::fromImage(
        image.stretch ? picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : picture);
  }
  return entry.pixmap;
}

}  // namespace ui
