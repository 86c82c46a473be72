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

}  // namespace

QString InstallLanguage(const QLocale& locale) {
    Installed& now = Current();
    Drop(now.qt);
    Drop(now.ours);
    Drop(now.plurals);
    now.language = QStringLiteral("en");

    // English needs its plural forms from a file as well; the other
    // languages' translations are searched first.
    now.plurals = std::make_unique<QTranslator>();
    if (now.plurals->load(QStringLiteral("tarnhollow_en"), kResourceFolder)) {
        QCoreApplication::installTranslator(now.plurals.get());
    }
    auto ours = std::make_unique<QTranslator>();
    if (ours->load(locale, QStringLiteral("tarnhollow"), QStringLiteral("_"), kResourceFolder)) {
        now.language = LanguageOfFile(ours->filePath());
        if (now.language != QLatin1String("en")) {
            QCoreApplication::installTranslator(ours.get());
            now.ours = std::move(ours);
            // Qt's own, for the same language as ours, never another.
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_") + now.language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt.get());
                now.qt = std::move(qt);
            }
        }
    }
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
