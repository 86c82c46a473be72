#pragma once
// The main window's stored settings: read once when the window is created,
// written once when it closes.

#include <string>

namespace records {

// The outer size the window takes whenever it is placed at a stored position.
inline constexpr int StoredOuterWidth = 629;
inline constexpr int StoredOuterHeight = 380;

enum class Option { Clearing, Mark, FlagProtection };

// What the start-up read changes on the main window. ReadSettings calls these
// one by one in the order the values are read, so when a later read raises,
// the effects before it have already happened and stay.
class SettingsTarget {
public:
    virtual ~SettingsTarget() = default;

    // A stored position: SetLeft, SetTop, SetOuterSize(629, 380), then
    // PlaceAsDesigned (shown exactly at left and top, not checked against
    // the screen). A read of FTop that raises comes after SetLeft.
    virtual void SetLeft(int left) = 0;
    virtual void SetTop(int top) = 0;
    virtual void SetOuterSize(int width, int height) = 0;
    virtual void PlaceAsDesigned() = 0;
    // No stored position: keep the designed size, centre on the desktop at
    // the first showing.
    virtual void PlaceDesktopCentred() = 0;

    // The game kind played last; may be empty or any text (the level choice
    // that follows deals with it).
    virtual void SetGameName(const std::string& name) = 0;

    // Sets the option's flag and, right after it, its menu item's check mark.
    virtual void SetOption(Option option, bool on) = 0;
};

// Which settings a close may write. The start-up read settles each value it
// reaches: read, found missing (the default stands), or found unusable (its
// read raised; what is stored there is lost to every run anyway). The player
// settles a value by changing it. A value left unsettled keeps what is
// stored: after a start that failed before reading it, because another
// program held the store for a moment, the close must not put the defaults
// over the player's settings.
struct SettledSettings {
    bool position = false;  // FLeft and FTop, which only ever go together
    bool lastGame = false;
    bool clearing = false;
    bool mark = false;
    bool flagProtection = false;

    static constexpr SettledSettings All() { return {true, true, true, true, true}; }
    bool& Of(Option option);
};

// The first half of the main window's creation:
//  1. makes sure the seven keys exist (KeysEnsuredAtStart: OpenKey with
//     creation, and only when it fails CreateKey of the name);
//  2. opens the Settings key; when that fails nothing more happens;
//  3. position: both FLeft and FTop present -> SetLeft, SetTop, SetOuterSize,
//     PlaceAsDesigned; otherwise PlaceDesktopCentred;
//  4. SetGameName(LastGame), or "Professional" when LastGame is missing;
//  5. SetOption for Clearing, Mark, FlagProtection in turn: the stored number
//     is not 0, or on when the value is missing.
// Raises platform::Error: "Failed to create key Korvane-Hub" (and so on for
// the other names) when the store cannot be opened or written; "Invalid data
// type for '<value>'" or "Failed to get data for '<value>'" when a value has
// the wrong kind or a number is too long. The error leaves at once; the
// caller lets it end the whole creation handler.
// `settled` is marked value by value as the read reaches each (the one whose
// read raises included), so after an error it tells how far the read got.
void ReadSettings(SettingsTarget& target, SettledSettings& settled);
void ReadSettings(SettingsTarget& target);

// What the close writes, taken from the window as it closes.
struct ClosingSettings {
    int left = 0;
    int top = 0;
    std::string gameName;
    bool clearing = true;
    bool mark = true;
    bool flagProtection = true;
};

// The close: opens the Settings key (creating it when missing) and writes
// FLeft, FTop, LastGame, Clearing, Mark, FlagProtection in this order, all
// six every time, as one transaction (another copy of the program sees all
// six or none). When the key cannot be opened nothing is written; that
// raises "Failed to set data for '<value>'", for the first value it meant
// to write, unless it meant to write none. A write that fails raises the
// same for its value; the values written before it stay stored. Either
// error names the store's file and the cause.
// Only the values `which` marks are written, in the same order; after a
// start-up read that went through, that is all six.
void WriteSettings(const ClosingSettings& settings,
                   const SettledSettings& which = SettledSettings::All());

}  // namespace records
