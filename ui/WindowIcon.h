#pragma once
// The program icon: the maker's initials "KH" in black above a round black
// bomb whose fuse burns. Drawn by our own code at any size; the program uses
// 32 x 32 and 48 x 48.

#include <QIcon>
#include <QImage>

namespace ui {

inline constexpr int kWindowIconSizes[] = {32, 48};

// The icon at `size` x `size` pixels as ARGB32: on a transparent background
// for the window, or on white for the task bar.
QImage MakeWindowIcon(int size, bool whiteBackground);

// Both sizes, transparent: the copy the windows carry.
QIcon WindowIcon();

}  // namespace ui
