#include "ui/picture_source.h"

#include <QPainter>
#include <functional>

namespace ui {

// Until the drawings land, each picture is a plain panel of its exact size, one colour to each
// control so that overlapping pictures can be told apart.
QImage pictureOf(const form::Image& image) {
  QImage picture(image.width / form::kTwipsPerPixel, image.height / form::kTwipsPerPixel,
                 QImage::Format_RGB888);
  const auto hue = static_cast<int>(std::hash<std::string>{}(image.name) % 360);
  picture.fill(QColor::fromHsv(hue, 90, 230));
  QPainter painter(&picture);
  painter.setPen(QColor::fromHsv(hue, 200, 120));
  painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  return picture;
}

QIcon windowIcon() { return QIcon(); }

}  // namespace ui
