#pragma once
// The one rounding rule from twips to pixels, for drawing only: the scene keeps exact twips.

#include <QPoint>
#include <QRect>

#include "form/controls.h"

namespace ui {

// The nearest pixel to a twip position, so Left 2000 draws at 133 and Top 700 at 47.
constexpr int toPixels(int twips) {
  const int shifted = twips + form::kTwipsPerPixel / 2;
  const int quotient = shifted / form::kTwipsPerPixel;
  return shifted % form::kTwipsPerPixel < 0 ? quotient - 1 : quotient;  // floor, also below 0
}

// The twip that a pixel stands for when the player points at it: with toPixels above, a point
// lies in a control's twips exactly when its pixel lies in the control's drawn rectangle.
constexpr int toTwips(int pixels) { return pixels * form::kTwipsPerPixel + form::kTwipsPerPixel / 2; }

// A control's rectangle in pixels: both edges rounded, so controls that meet in twips meet on screen.
inline QRect pixelRect(const form::Placed& c) {
  const int left = toPixels(c.left), top = toPixels(c.top);
  return QRect(left, top, toPixels(c.left + c.width) - left, toPixels(c.top + c.height) - top);
}

}  // namespace ui
