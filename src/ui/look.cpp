#include "ui/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <cmath>

namespace ui {

namespace {
constexpr const char* kTypeface = "Comic Sans MS";
// Debian's fonts-comic-neue; fontconfig maps the name too, but not on every system.
constexpr const char* kLookAlike = "Comic Neue";
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
// The classic grey of what cannot be chosen: "Daytime" and "NightTime" before the hatch.
constexpr QRgb kDisabledText = 0x808080;
}  // namespace

void setUpLook() {
  QFont::insertSubstitution(kTypeface, kLookAlike);
  // Fusion draws the stage's sunken panel as the classic 2-pixel frame.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QPalette palette = QApplication::palette();
  const QColor buttonFace = toQColor(form::kButtonFace);
  palette.setColor(QPalette::Window, buttonFace);
  palette.setColor(QPalette::Button, buttonFace);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    palette.setColor(QPalette::Disabled, role, QColor(kDisabledText));
  QApplication::setPalette(palette);
}

QFont gameFont(double points) {
  QFont font(kTypeface);
  font.setStyleHint(QFont::SansSerif);  // the default sans where neither typeface is installed
  font.setWeight(QFont::Normal);
  font.setPixelSize(static_cast<int>(std::lround(points * kDotsPerInch / kPointsPerInch)));
  return font;
}

}  // namespace ui
