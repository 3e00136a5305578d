#pragma once
// Every picture drawn once: those on screen when first painted, the others one at a time while
// the game is idle after start (renderNext); a stretched one is scaled again only when its
// control takes a new size (the pet grows), never on every paint.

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
  // Draws one picture not drawn yet; false once all are.
  bool renderNext();

 private:
  struct Entry {
    QSize ownSize;
    QPixmap pixmap;  // as drawn: at its own size, or scaled to its control's
  };

  std::vector<const form::Image*> order_;
  std::size_t next_ = 0;
  std::unordered_map<const form::Image*, Entry> entries_;
};

}  // namespace ui
