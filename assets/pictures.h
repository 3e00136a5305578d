// The game's pictures and window icon, drawn from the SVG drawings carried in the binary.
#pragma once

#include <QIcon>
#include <QImage>

#include <string_view>

namespace assets {

// The picture of an image control, exactly as many pixels as the catalogue gives, 24 bits a
// pixel with no transparent parts (QImage::Format_RGB888). A null image for an unknown control.
// Each picture is drawn on its first call; later calls share its pixels. Call from the GUI thread.
QImage renderPicture(std::string_view control);

// The window icon with its 32 x 32 and 16 x 16 images.
QIcon windowIcon();

}  // namespace assets
