#pragma once
// The program icon: the maker's initials "KH" in black above a round black
// bomb whose fuse burns, the dark shapes in a light rim that keeps them
// apart from a dark title bar. Drawn by our own code at any size; the
// program and the icon theme use the sizes below.

#include <QIcon>
#include <QImage>

namespace ui {

// The sizes installed in the icon theme, from a menu's 16 pixels to a
// software centre's 256.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The sizes the windows carry: what window managers ask for in title bars,
// task bars and window switchers. Larger views take the theme's icon through
// the desktop entry; drawing those sizes at every start would only cost
// start-up time and memory.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

// The icon at `size` x `size` pixels as ARGB32: on a transparent background
// for the window, or on white for the task bar.
QImage MakeWindowIcon(int size, bool whiteBackground);

// The window sizes, transparent: the copy the windows carry, so that a
// window manager finds the size it asks for without scaling. Its pixels are
// drawn by the build, not at start (WindowIconCarried.cpp).
QIcon WindowIcon();

}  // namespace ui
