#pragma once
// Follows the desktop's dark style where Qt's platform theme does not. GNOME
// says "prefer dark" through the desktop portal's appearance setting only;
// a platform theme that reads no portal keeps a light palette there. The
// program then takes a dark palette of its own (DarkPalette) and gives it
// back when the setting turns light again. A palette that the platform
// theme makes dark itself is left as it is.

#include <QObject>

namespace ui {

// The portal's `color-scheme`: 0 no preference, 1 prefer dark, 2 prefer
// light.
enum class ColorScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

class DarkStyle {
public:
    // Takes or gives back the dark palette for what the desktop prefers.
    void Follow(ColorScheme scheme);
    // Whether the application's palette is the dark one taken here.
    bool Taken() const { return taken_; }

private:
    bool taken_ = false;
};

}  // namespace ui
