#include "ui/desktop/DarkStyle.h"

#include <QApplication>

#include "ui/desktop/DarkPalette.h"

namespace ui {

void DarkStyle::Follow(ColorScheme scheme) {
    if (scheme == ColorScheme::PreferDark) {
        if (taken_ || IsDarkPalette(QApplication::palette())) return;
        QApplication::setPalette(DarkPalette());
        taken_ = true;
    } else if (taken_) {
        // A palette that sets no colour of its own: the platform theme's
        // palette again, as it stands now.
        QPalette none;
        none.setResolveMask(0);
        QApplication::setPalette(none);
        taken_ = false;
    }
}

}  // namespace ui
