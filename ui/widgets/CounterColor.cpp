#include "ui/widgets/CounterColor.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor CounterColor(const QColor& designed, const QColor& face, const QColor& text) {
    if (RelativeLuminance(face) >= RelativeLuminance(text)) return designed;
    if (ContrastRatio(designed, face) >= kCounterContrast) return designed;
    const QColor hsl = designed.toHsl();
    // Lightness in steps of one in 255, each shade judged as the 8-bit
    // colour the screen shows: the first that reads is the one nearest the
    // designed colour.
    for (int lightness = hsl.lightness(); lightness <= 255; ++lightness) {
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (ContrastRatio(shade, face) >= kCounterContrast) return shade;
    }
    return QColor(Qt::white);
}

}  // namespace ui
