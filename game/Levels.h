#pragma once
// The four ranked levels, and the name of a game started from the custom
// game dialog.

#include <array>
#include <string_view>

namespace game {

struct Level {
    std::string_view name;  // also the game's GameName and its table's key
    int rows;
    int cols;
    int bombs;
};

inline constexpr Level Novice{"Novice", 9, 9, 10};
inline constexpr Level Skilled{"Skilled", 16, 16, 40};
inline constexpr Level Professional{"Professional", 16, 30, 99};
inline constexpr Level Godlike{"Godlike", 16, 30, 150};

inline constexpr std::array<Level, 4> RankedLevels{Novice, Skilled, Professional, Godlike};

inline constexpr std::string_view UnrankedName = "Unranked";

// The ranked level of exactly this name (case matters), or nullptr.
const Level* FindLevel(std::string_view name);

}  // namespace game
