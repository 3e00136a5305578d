/*
 * Hands each image control's name to the asset catalogue for its picture and pixel size, and
 * passes on the catalogue's window icon.
 */
#include "ui/picture_source.h"

#include "assets/catalogue.h"
#include "assets/pictures.h"

namespace ui {

QImage pictureOf(const form::Image& image) { return assets::renderPicture(image.name); }

QSize pictureSize(const form::Image& image) {
  const assets::Picture* picture = assets::pictureFor(image.name);
  // A name the catalogue does not list gets an empty size.
  return picture ? QSize(picture->widthPx, picture->heightPx) : QSize();
}

QIcon windowIcon() { return assets::windowIcon(); }

}  // namespace ui
