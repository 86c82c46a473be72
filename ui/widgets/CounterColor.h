#pragma once
// The colour of a counter's digits on its panel. The counters were drawn in
// pure red and pure blue on a light button face; on a dark face those stand
// too low to read, so there they take a lighter shade of the same hue.

#include <QColor>

namespace ui {

// WCAG's relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double RelativeLuminance(const QColor& color);
// WCAG's contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// What small bold text needs to read (WCAG AA).
inline constexpr double kCounterContrast = 4.5;

// The colour for digits designed as `designed` on a panel of face `face`
// whose own text is `text`. A face lighter than its text (a light scheme)
// keeps the designed colour as it is. On a darker face the designed colour
// is lightened, hue and saturation kept, just until it stands
// kCounterContrast : 1 against the face; a face too light for any shade to
// reach that gets the lightest, white.
QColor CounterColor(const QColor& designed, const QColor& face, const QColor& text);

}  // namespace ui
