#pragma once
// The best-times tables of the four ranked levels: five places of a name and
// a score (whole seconds as decimal text) each, kept in the level's key.

#include <array>
#include <string>
#include <vector>

#include "platform/Phrase.h"

namespace records {

// The player-facing dialogs that RecordTime needs. The window implements
// them with its modal boxes; tests script them.
class NamePrompt {
public:
    virtual ~NamePrompt() = default;
    // The modal name prompt: returns the edited text as it stands on "OK"
    // (possibly empty), or `defaultName` on "Cancel", Esc or closing. The
    // default is shown in the player's language and stored as its English:
    // a default left as shown also returns `defaultName.English()`.
    virtual std::string InputBox(const platform::Phrase& caption, const platform::Phrase& prompt,
                                 const platform::Phrase& defaultName) = 0;
    // A plain modal message box with one "OK" button.
    virtual void ShowMessage(const platform::Phrase& text) = 0;
};

platform::Phrase NamePromptCaption();  // "Stats"
platform::Phrase NamePromptText();     // "Enter your Name:"
platform::Phrase ScoreTooLowMessage();  // "You`ve won this Game, but your Score was too low!"
// "Anonymous", the name of a place nobody has taken, as the windows show it.
platform::Phrase DefaultPlayerTitle();

struct Place {
    std::string name;
    std::string score;
};
using BestTimes = std::array<Place, 5>;  // place 1, the best, first

// A ranked win of `level` in `seconds`. Reads the level's five places
// (missing or empty names read "Anonymous", scores "9999"); when `seconds` is
// strictly below place 5's score it asks `prompt` for a name (caption
// "Stats", prompt "Enter your Name:", default "Anonymous"), sorts the six
// entries by score (stable, so a tie goes below the stored time) and writes
// the first five back, all ten values in one transaction; otherwise it shows
// the too-low message and writes nothing. When the level key cannot be
// opened nothing at all happens.
// Raises platform::Error: "Invalid data type for '<value>'" for a table value
// that is not text (before the prompt); "'<text>' is not a valid integer
// value" for a score that is no number (place 5 before the prompt, the others
// only when the time qualifies, after the prompt); in both cases nothing is
// written. "Failed to set data for '<value>'" when a write fails; the values
// written before it stay.
//
// A qualifying entry whose write fails is not lost when `kept` is given: it
// goes there, and the error goes on with a note that it was kept.
struct KeptTime {
    std::string level;
    std::string name;
    int seconds = 0;
};
void RecordTime(const std::string& level, int seconds, NamePrompt& prompt,
                std::vector<KeptTime>* kept = nullptr);

// Writes a kept entry into its level's table as the table stands now, read
// afresh: the entry goes to the place it earns among the stored five, or
// nowhere when five times at least as good are stored by now (then nothing
// is written). Raises as RecordTime does; when the level key cannot be
// opened, "Failed to set data for 'p1n'" with the cause.
void StoreKeptTime(const KeptTime& entry);

// The table as the Stats window shows it, defaults applied. All ten texts are
// empty when the level key cannot be opened. A table value that is not text
// raises "Invalid data type for '<value>'". Opening creates a missing key but
// writes no values.
BestTimes ReadBestTimes(const std::string& level);

}  // namespace records
