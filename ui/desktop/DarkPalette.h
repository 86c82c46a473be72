#pragma once
// A dark palette of the program's own, for desktops whose dark style Qt's
// platform theme does not turn into one: close to the dark Adwaita style
// that GNOME's own programs take then.

#include <QPalette>

namespace ui {

QPalette DarkPalette();

// Whether `palette` is dark: its windows darker than their text.
bool IsDarkPalette(const QPalette& palette);

}  // namespace ui
