#pragma once
// The look shared by every control: the classic grey style and the game's typeface.

#include <QColor>
#include <QFont>

#include "form/controls.h"

namespace ui {

// Sets the style and colours; call once the application exists and before any widget does, so
// every font made later finds the look-alike typeface where "Comic Sans MS" is missing.
void setUpLook();

// "Comic Sans MS" at a point size of the control tables (12, 14.25, 24, 26.25), regular weight,
// in pixels at 96 dots per inch whatever the screen reports, as the twips are.
QFont gameFont(double points);

inline QColor toQColor(form::Color c) { return QColor::fromRgb(c.rgb); }

}  // namespace ui
