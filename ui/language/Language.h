#pragma once
// The player's language: Tarnhollow's translations, built into the program,
// and Qt's own for its standard buttons and boxes, both for the first of the
// desktop's languages that Tarnhollow speaks (English where none is); and
// the reading direction that goes with it.

#include <QLocale>
#include <QString>

namespace ui {

// Installs the translations for `locale`'s languages (by default the
// desktop's, as LANGUAGE, LC_ALL, LC_MESSAGES and LANG give them) and sets
// the application's layout direction. Call once the application exists and
// before any window is made; a later call replaces the earlier choice.
// Returns the language chosen, as its translation file names it ("de",
// "pt_BR"), "en" when none of Tarnhollow's matched.
QString InstallLanguage(const QLocale& locale = QLocale::system());

// The language installed last ("en" before any).
QString CurrentLanguage();

// Whether the chosen language is written right to left.
bool RightToLeft();

// A counted text's translation in the form its count takes, with %n still
// in it (Qt's lookup puts the count in itself); the source where there is
// none.
QString CountedForm(const char* context, const char* source, int count);

// The languages Tarnhollow speaks besides English, as their files name them.
QStringList ShippedLanguages();

}  // namespace ui
