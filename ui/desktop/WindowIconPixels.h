#pragma once
// The window icon's pixels, drawn by the build (WriteWindowIconPixels.cpp
// writes WindowIconPixels.cpp into the build folder), so that a start need
// not draw them: drawing the icon at every size a window carries took
// longer than setting up the rest of the main window.

#include <cstdint>

namespace ui {

// The icon at `size` x `size` pixels (one of kWindowIconSizes) on a
// transparent background, row by row as QImage::Format_ARGB32 holds it;
// nothing for another size.
const std::uint32_t* WindowIconPixels(int size);

}  // namespace ui
