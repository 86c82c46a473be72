#pragma once
// Where Tarnhollow keeps what survives between runs: key paths and value
// names in the store below its root key.

#include <array>
#include <string>
#include <string_view>

namespace records {

inline constexpr std::string_view CompanyKey = "\\Software\\Korvane-Hub";
inline constexpr std::string_view ProductKey = "\\Software\\Korvane-Hub\\Tarnhollow";
inline constexpr std::string_view SettingsKey = "\\Software\\Korvane-Hub\\Tarnhollow\\Settings";

// The key of a level's best-times table: the product key joined with the name.
std::string LevelKey(std::string_view levelName);

// The keys that every start makes sure of, in order: the path opened, and the
// name created when that open fails.
struct KeyToEnsure {
    std::string_view path;
    std::string_view name;
};
inline constexpr std::array<KeyToEnsure, 7> KeysEnsuredAtStart = {{
    {CompanyKey, "Korvane-Hub"},
    {ProductKey, "Tarnhollow"},
    // LevelKey builds these at run time; a constant table needs them spelt out.
    {"\\Software\\Korvane-Hub\\Tarnhollow\\Novice", "Novice"},
    {"\\Software\\Korvane-Hub\\Tarnhollow\\Skilled", "Skilled"},
    {"\\Software\\Korvane-Hub\\Tarnhollow\\Professional", "Professional"},
    {"\\Software\\Korvane-Hub\\Tarnhollow\\Godlike", "Godlike"},
    {SettingsKey, "Settings"},
}};

// Values of the Settings key.
inline constexpr std::string_view LeftValue = "FLeft";                     // REG_DWORD
inline constexpr std::string_view TopValue = "FTop";                       // REG_DWORD
inline constexpr std::string_view LastGameValue = "LastGame";              // REG_SZ
inline constexpr std::string_view ClearingValue = "Clearing";              // REG_DWORD 0/1
inline constexpr std::string_view MarkValue = "Mark";                      // REG_DWORD 0/1
inline constexpr std::string_view FlagProtectionValue = "FlagProtection";  // REG_DWORD 0/1

// Values of a level key, all REG_SZ: name and score of places 1 to 5, in the
// order they are read and written.
inline constexpr std::array<std::string_view, 5> PlaceNameValues = {"p1n", "p2n", "p3n", "p4n",
                                                                    "p5n"};
inline constexpr std::array<std::string_view, 5> PlaceScoreValues = {"p1s", "p2s", "p3s", "p4s",
                                                                     "p5s"};

// What a missing or empty table value reads as.
inline constexpr std::string_view DefaultPlayerName = "Anonymous";
inline constexpr std::string_view DefaultScore = "9999";

}  // namespace records
