/*
 * Fills a palette role by role for DarkStyle to install, and compares window and text lightness so
 * that DarkStyle can leave an already dark palette alone.
 */
#include "ui/desktop/DarkPalette.h"

#include <QColor>

namespace ui {

QPalette DarkPalette() {
    const QColor face(53, 53, 53);
    const QColor text(238, 238, 236);
    const QColor quiet(145, 145, 144);  // text that is switched off
    QPalette p;
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(45, 45, 45));
    p.setColor(QPalette::AlternateBase, QColor(58, 58, 58));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    // The bevel shades keep Qt's order around the button face of 53: 74 and 64 above it, 40, 27
    // and black below.
    p.setColor(QPalette::Light, QColor(74, 74, 74));
    p.setColor(QPalette::Midlight, QColor(64, 64, 64));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(27, 27, 27));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(120, 174, 237));
    p.setColor(QPalette::LinkVisited, QColor(186, 160, 230));
    p.setColor(QPalette::ToolTipBase, QColor(38, 38, 38));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::PlaceholderText, quiet);
    // Setting a role without a group writes it for the active, inactive and disabled groups alike,
    // so these disabled colours must come after the general ones or be overwritten.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, quiet);
    }
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(71, 71, 71));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, quiet);
    return p;
}

bool IsDarkPalette(const QPalette& palette) {
    // Compares HSL lightness in the palette's current group: DarkPalette gives 53 against 237, so
    // dark; equal values count as not dark.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

}  // namespace ui
