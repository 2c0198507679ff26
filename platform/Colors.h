// The layer's standard colours and the conversion to Qt's.
#pragma once

#include <QColor>

#include "SupportDefs.h"

// Panels, boxes and tab views.
inline const rgb_color kPanelColor = make_color(216, 216, 216);
// The dark and the light line of a border.
inline const rgb_color kShadowColor = make_color(152, 152, 152);
inline const rgb_color kLightColor = make_color(255, 255, 255);

inline QColor to_qcolor(rgb_color color) {
    return QColor(color.red, color.green, color.blue, color.alpha);
}
