#pragma once
// Every picture rendered once at start; a stretched one is scaled again only when its control
// takes a new size (the pet grows), never on every paint.

#include <QPixmap>
#include <QRect>
#include <unordered_map>
#include <vector>

#include "form/controls.h"

namespace ui {

class PictureCache {
 public:
  explicit PictureCache(const std::vector<form::Image*>& images);

  // Where the picture lies in its container's pixels: its control's rectangle when stretched,
  // else its own pixel size from the control's corner.
  QRect drawnRect(const form::Image& image) const;
  // The picture as it is drawn in drawnRect().
  const QPixmap& drawn(const form::Image& image);

 private:
  struct Entry {
    QPixmap own;
    QPixmap scaled;
  };
  std::unordered_map<const form::Image*, Entry> entries_;
};

}  // namespace ui
