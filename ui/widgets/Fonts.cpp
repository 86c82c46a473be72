#include "ui/widgets/Fonts.h"

#include <QStringList>

namespace ui {
namespace {

QFont MakeFont(const QStringList& families, int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont WindowFont(int pixelHeight, bool bold) {
    return MakeFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, pixelHeight, bold);
}

QFont ArialFont(int pixelHeight, bool bold) {
    return MakeFont({"Arial", "Liberation Sans", "DejaVu Sans"}, pixelHeight, bold);
}

}  // namespace ui
