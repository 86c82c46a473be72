#include "ui/widgets/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

namespace ui {
namespace {

// The first of `families` that is installed, looked up once: a family Qt
// cannot find makes it ask fontconfig for substitutes, which costs more
// than everything else at start-up.
QStringList Installed(const QStringList& families) {
    // families() lists what is installed; hasFamily() would also ask
    // fontconfig for aliases of each name, which costs as much again.
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) return {family};
    }
    return families;
}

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
    static const QStringList families = Installed({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
    return MakeFont(families, pixelHeight, bold);
}

QFont ArialFont(int pixelHeight, bool bold) {
    static const QStringList families = Installed({"Arial", "Liberation Sans", "DejaVu Sans"});
    return MakeFont(families, pixelHeight, bold);
}

FontconfigAhead::FontconfigAhead() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt has fontconfig read it all when needed.
    }
}

void FontconfigAhead::Wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace ui
