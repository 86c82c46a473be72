#include "ui/language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "ui/language/LanguageChoice.h"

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

// Qt's own words for `language`: its file, or for Portugal's Portuguese,
// which Qt has none of, Brazil's, whose buttons and boxes say the same.
std::unique_ptr<QTranslator> QtsOwn(const QString& language) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto found = Loaded(QStringLiteral("qtbase_") + language, folder);
    if (!found && language == QLatin1String("pt")) found = Loaded(QStringLiteral("qtbase_pt_BR"), folder);
    return found;
}

}  // namespace

QString InstallLanguage(const QLocale& locale) {
    Installed& now = Current();
    Drop(now.qt);
    Drop(now.ours);
    Drop(now.plurals);

    // English takes its plural forms from a file as well, installed first
    // so that another language's are searched first.
    // Each name asked after on its own: listing the folder costs the start
    // a tenth of a megabyte.
    QString language = ChooseLanguage(locale.uiLanguages(), [](const QString& name) {
        return QFileInfo::exists(QStringLiteral("%1/tarnhollow_%2.qm").arg(QLatin1String(kResourceFolder), name));
    });
    if (language != QLatin1String("en")) {
        now.ours = Loaded(QStringLiteral("tarnhollow_") + language, kResourceFolder);
        if (!now.ours) language = QStringLiteral("en");
    }
    // Qt's own, for the same language as ours.
    if (language != QLatin1String("en")) now.qt = QtsOwn(language);
    now.plurals = Loaded(QStringLiteral("tarnhollow_en"), kResourceFolder);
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

QString CountedForm(const char* context, const char* source, int count) {
    // Searched as Qt searches them: the one installed last first.
    for (const auto* translator : {&Current().ours, &Current().plurals}) {
        if (!*translator) continue;
        const QString form = (*translator)->translate(context, source, nullptr, count);
        if (!form.isEmpty()) return form;
    }
    return QString::fromUtf8(source);
}

QStringList ShippedLanguages() {
    // Matched by hand: a name filter compiles a pattern, half a megabyte.
    QStringList languages;
    const QStringList files = QDir(kResourceFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (!file.startsWith(QLatin1String("tarnhollow_")) || !file.endsWith(QLatin1String(".qm"))) continue;
        const QString language = LanguageOfFile(file);
        if (language != QLatin1String("en")) languages << language;
    }
    return languages;
}

}  // namespace ui
