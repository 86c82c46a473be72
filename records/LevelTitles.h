#pragma once
// The ranked levels' names as the player reads them. The store, the menus'
// commands and GameName keep the English names; only what is shown and said
// goes into the player's language.

#include <string_view>

#include "platform/Phrase.h"

namespace records {

// "Novice", "Skilled", "Professional" or "Godlike" to be translated; any
// other name stays as it is.
platform::Phrase LevelTitle(std::string_view level);

}  // namespace records
