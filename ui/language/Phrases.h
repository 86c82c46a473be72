#pragma once
// The sentences of the game, the records and the store, which are built
// below the windows without Qt, said in the player's language.

#include <QString>
#include <vector>

#include "platform/Phrase.h"

namespace ui {

QString Translated(const platform::Phrase& phrase);

// One line each.
QString TranslatedLines(const std::vector<platform::Phrase>& lines);

}  // namespace ui
