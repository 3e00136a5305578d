#pragma once
// Where the pictures come from: the one seam between the window and the drawings.

#include <QIcon>
#include <QImage>

#include "form/controls.h"

namespace ui {

// The picture of an image control at its own pixel size.
QImage pictureOf(const form::Image& image);
// Its pixel size, known without drawing it.
QSize pictureSize(const form::Image& image);

QIcon windowIcon();

}  // namespace ui
