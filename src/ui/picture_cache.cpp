#include "ui/picture_cache.h"

#include "ui/picture_source.h"
#include "ui/pixels.h"

namespace ui {

PictureCache::PictureCache(const std::vector<form::Image*>& images) {
  for (const form::Image* image : images) entries_[image].own = QPixmap::fromImage(pictureOf(*image));
}

QRect PictureCache::drawnRect(const form::Image& image) const {
  if (image.stretch) return pixelRect(image);
  return QRect(QPoint(toPixels(image.left), toPixels(image.top)), entries_.at(&image).own.size());
}

const QPixmap& PictureCache::drawn(const form::Image& image) {
  Entry& entry = entries_.at(&image);
  if (!image.stretch) return entry.own;
  const QSize size = pixelRect(image).size();
  if (entry.scaled.size() != size && !size.isEmpty())
    entry.scaled = entry.own.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return entry.scaled;
}

}  // namespace ui
