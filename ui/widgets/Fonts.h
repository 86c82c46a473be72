#pragma once
// The program's fonts. The windows were laid out for "MS Sans Serif" at an
// 11-pixel character height; where that face is missing a plain sans-serif
// face of the same pixel heights stands in.

#include <QFont>

namespace ui {

// The window font, "MS Sans Serif" (or its stand-in) at `pixelHeight`.
QFont WindowFont(int pixelHeight = 11, bool bold = false);

// "Arial" (or Liberation Sans, which has Arial's metrics) at `pixelHeight`.
QFont ArialFont(int pixelHeight, bool bold);

}  // namespace ui
