#include "ui/picture_source.h"

#include "assets/pictures.h"

namespace ui {

QImage pictureOf(const form::Image& image) { return assets::renderPicture(image.name); }

QIcon windowIcon() { return assets::windowIcon(); }

}  // namespace ui
