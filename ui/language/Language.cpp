#include "ui/language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace ui {
namespace {

constexpr const char* kResourceFolder = ":/i18n";

// Qt reads the direction of a language from this text's translation.
//: "RTL" for a language written right to left, "LTR" otherwise
constexpr const char* kDirectionMark = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

struct Installed {
    std::unique_ptr<QTranslator> plurals;  // English's numerus forms
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
    QString language = QStringLiteral("en");
};

Installed& Current() {
    static Installed installed;
    return installed;
}

void Drop(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// "tarnhollow_pt_BR.qm" gives "pt_BR".
QString LanguageOfFile(const QString& path) {
    const QString base = QFileInfo(path).completeBaseName();
    return base.mid(base.indexOf('_') + 1);
}

// A translation loaded, or nothing where there is none.
template <typename... Where>
std::unique_ptr<QTranslator> Loaded(const Where&... where) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(where...)) return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> Loaded(const QLocale& locale) {
    return Loaded(locale, QStringLiteral("tarnhollow"), QStringLiteral("_"), QString(kResourceFolder));
}

}  // namespace

QString InstallLanguage(const QLocale& locale) {
    Installed& now = Current();
    Drop(now.qt);
    Drop(now.ours);
    Drop(now.plurals);

    // English takes its plural forms from a file as well: the one a desktop
    // in English finds here, or, under another language, one installed first
    // so that the other is searched first.
    std::unique_ptr<QTranslator> found = Loaded(locale);
    const QString language = found ? LanguageOfFile(found->filePath()) : QStringLiteral("en");
    if (language != QLatin1String("en")) {
        now.ours = std::move(found);
        // Qt's own, for the same language as ours, never another.
        now.qt = Loaded(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    now.plurals = found ? std::move(found) : Loaded(QStringLiteral("tarnhollow_en"), kResourceFolder);
    for (const auto* translator : {&now.plurals, &now.ours, &now.qt}) {
        if (*translator) QCoreApplication::installTranslator(translator->get());
    }
    now.language = language;
    QGuiApplication::setLayoutDirection(RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    return now.language;
}

QString CurrentLanguage() { return Current().language; }

bool RightToLeft() {
    return QCoreApplication::translate("QGuiApplication", kDirectionMark) == QLatin1String("RTL");
}

QStringList ShippedLanguages() {
    QStringList languages;
    const QStringList files = QDir(kResourceFolder).entryList({QStringLiteral("tarnhollow_*.qm")});
    for (const QString& file : files) {
        const QString language = LanguageOfFile(file);
        if (language != QLatin1String("en")) languages << language;
    }
    return languages;
}

}  // namespace ui
