#pragma once
// Which of Tarnhollow's translations a desktop's languages ask for.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace ui {

// The first of `locale`'s languages, in the desktop's order, for which
// `available` holds a translation (named as the files name them: "de",
// "pt_BR", "zh_TW"); "en" where none is. Chinese goes by its script, so
// Hong Kong and Macao read Taiwan's characters, and Portuguese by its
// country: Brazil's, or else Portugal's, each taking the other's where its
// own is missing.
QString ChooseLanguage(const QLocale& locale, const QStringList& available);
// The same for a list of language tags, as QLocale::uiLanguages gives them
// (LANGUAGE's list first, for the desktop's locale): "pt" alone is
// Portugal's, as gettext has it.
QString ChooseLanguage(const QStringList& tags, const QStringList& available);
// The same, asking `has` whether a translation is there.
QString ChooseLanguage(const QStringList& tags, const std::function<bool(const QString&)>& has);

// A locale that asks for the translation named `language` first. Qt reads
// a bare "pt" as Brazil's; the file "pt" is Portugal's.
QLocale LocaleFor(const QString& language);

}  // namespace ui
