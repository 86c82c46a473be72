#pragma once
// The sentences of the game, the records and the store, which are built
// below the windows without Qt, said in the player's language.

#include <QString>
#include <vector>

#include "platform/Phrase.h"

namespace ui {

// Words that read the same in every language (a path, a name as stored, a
// number, what the system says), made ready to stand in the player's
// sentence: in a language written right to left each is set apart by
// Unicode's directional isolates, so that it reads as written whatever
// surrounds it, a path always from the left. A left-to-right language needs
// that only for words that hold right-to-left letters themselves.
QString Isolated(const QString& text);

// The sentence, with every verbatim word and every count isolated as above.
QString Translated(const platform::Phrase& phrase);

// One line each.
QString TranslatedLines(const std::vector<platform::Phrase>& lines);

}  // namespace ui
