#include "ui/widgets/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

#include "ui/language/Language.h"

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

// The faces for the Han characters of `language`, which are drawn one way in
// Japanese, another in Korean, and two more in Chinese: simplified on the
// mainland, traditional in Taiwan and Hong Kong.
QStringList HanFacesFor(const QString& language) {
    if (language == QLatin1String("ja")) return {"Noto Sans CJK JP"};
    if (language == QLatin1String("ko")) return {"Noto Sans CJK KR", "WenQuanYi Micro Hei"};
    if (language == QLatin1String("zh_TW") || language == QLatin1String("zh_HK")) {
        return {"Noto Sans CJK TC", "WenQuanYi Micro Hei"};
    }
    if (language.startsWith(QLatin1String("zh"))) return {"Noto Sans CJK SC", "WenQuanYi Micro Hei"};
    return {};
}

// The face of the player's language comes right after the Latin one, before
// whatever fontconfig would pick for the script.
QStringList HanFaces() {
    static QString lookedUpFor;
    static QStringList found;
    const QString language = CurrentLanguage();
    if (language == lookedUpFor) return found;
    lookedUpFor = language;
    const QStringList wanted = HanFacesFor(language);
    found.clear();
    if (wanted.isEmpty()) return found;
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) found << family;
    }
    return found;
}

QFont MakeFont(const QStringList& latin, int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies(latin + HanFaces());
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
