/*
 * Scans the ranked levels by name; a hit points into static storage.
 */
#include "game/Levels.h"

namespace game {

const Level* FindLevel(std::string_view name) {
    for (const Level& level : RankedLevels) {
        if (level.name == name) return &level;
    }
    return nullptr;
}

}  // namespace game
