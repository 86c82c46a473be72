/*
 * Picks a level's display phrase by exact, case-sensitive comparison with the four ranked names.
 */
#include "records/LevelTitles.h"

#include <string>

namespace records {

platform::Phrase LevelTitle(std::string_view level) {
    using platform::Phrase;
    if (level == "Novice") return Phrase("Levels", "Novice");
    if (level == "Skilled") return Phrase("Levels", "Skilled");
    if (level == "Professional") return Phrase("Levels", "Professional");
    if (level == "Godlike") return Phrase("Levels", "Godlike");
    // Even "novice" or an empty name lands here, unchanged.
    return Phrase::Verbatim(std::string(level));
}

}  // namespace records
