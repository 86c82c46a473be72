#pragma once
// Where Tarnhollow keeps what survives between runs: key paths and value
// names in the store below its root key.

#include <string>
#include <string_view>

namespace records {

inline constexpr std::string_view ProductKey = "\\Software\\Korvane-Hub\\Tarnhollow";
inline constexpr std::string_view SettingsKey = "\\Software\\Korvane-Hub\\Tarnhollow\\Settings";

// The key of a level's best-times table: the product key joined with the name.
std::string LevelKey(std::string_view levelName);

}  // namespace records
