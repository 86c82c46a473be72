#include "ui/language/LanguageChoice.h"

namespace ui {
namespace {

// Two letters, or three digits as for Latin America's "419".
bool IsRegion(const QString& part) {
    if (part.size() == 2) return part[0].isLetter() && part[1].isLetter();
    return part.size() == 3 && part[0].isDigit() && part[1].isDigit() && part[2].isDigit();
}

// What a translation of one language tag may be named, best first. A tag is
// "de", "de-AT", "zh-Hant-HK" or "pt_PT", as a desktop's list gives them.
// `chinese` is the Chinese a tag earlier in the same list named by its script
// or region: a bare "zh" after it means the same (newer Qt lists
// "zh-Hant-HK", "zh-HK", "zh-Hant", "zh"), and remembers what it was told.
QStringList Names(const QString& tag, QString& chinese) {
    QString language;
    QString script;
    QString region;
    QString spaced = tag;
    for (const QChar separator : {u'_', u'.', u'@'}) spaced.replace(separator, u'-');
    for (const QString& part : spaced.split(u'-')) {
        if (language.isEmpty()) {
            language = part.toLower();
        } else if (part.size() == 4 && script.isEmpty() && region.isEmpty()) {
            script = part.toLower();
        } else if (region.isEmpty() && IsRegion(part)) {
            region = part.toUpper();
        } else {
            break;  // a variant, an encoding or a modifier: the rest says no more
        }
    }
    if (language == QLatin1String("zh")) {
        // The characters differ by script, not by country: never the other.
        if (script.isEmpty() && region.isEmpty() && !chinese.isEmpty()) return {chinese};
        const bool traditional = script == QLatin1String("hant") ||
                                 (script.isEmpty() && (region == QLatin1String("TW") ||
                                                       region == QLatin1String("HK") ||
                                                       region == QLatin1String("MO")));
        const QString name = traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
        if (!script.isEmpty() || !region.isEmpty()) chinese = name;
        return {name};
    }
    if (language == QLatin1String("pt")) {
        if (region == QLatin1String("BR")) return {QStringLiteral("pt_BR"), QStringLiteral("pt")};
        return {QStringLiteral("pt"), QStringLiteral("pt_BR")};
    }
    QStringList names;
    if (!region.isEmpty()) names << language + '_' + region;
    names << language;
    return names;
}

}  // namespace

QString ChooseLanguage(const QLocale& locale, const QStringList& available) {
    return ChooseLanguage(locale.uiLanguages(), available);
}

QString ChooseLanguage(const QStringList& tags, const QStringList& available) {
    return ChooseLanguage(tags, [&](const QString& name) { return available.contains(name); });
}

QString ChooseLanguage(const QStringList& tags, const std::function<bool(const QString&)>& has) {
    QString chinese;
    for (const QString& tag : tags) {
        const QStringList names = Names(tag, chinese);
        // English first in the list means English, though its file is not
        // a translation.
        if (names.endsWith(QStringLiteral("en"))) return QStringLiteral("en");
        for (const QString& name : names) {
            if (has(name)) return name;
        }
    }
    return QStringLiteral("en");
}

QLocale LocaleFor(const QString& language) {
    if (language == QLatin1String("pt")) return QLocale(QLocale::Portuguese, QLocale::Portugal);
    return QLocale(language);
}

}  // namespace ui
