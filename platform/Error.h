#pragma once
// The error raised by a platform call (a store operation, a text-to-integer
// conversion). Nothing in the game catches it: it ends the event handler and
// reaches the program's one error report.
//
// A store error also says where and why: the store's file and the cause in
// plain words. The message stays as the program has always worded it; the
// report shows the rest beside it. Each is a Phrase, which the windows show
// in the player's language; what() is the English message.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Phrase.h"

namespace platform {

// What went wrong with the store, for the player to read.
struct StoreTrouble {
    enum class Kind {
        Value,    // the store works; one value in it is unusable
        Lasting,  // the store cannot be used until someone puts it right
        Passing,  // the store is busy or the disk full: it may work later
    };
    std::string file;  // the file the trouble is with
    Phrase cause;      // "the disk is full", "the file is not a database", ...
    Kind kind = Kind::Lasting;
};

class Error : public std::runtime_error {
public:
    explicit Error(Phrase message)
        : std::runtime_error(message.English()), message_(std::move(message)) {}
    Error(Phrase message, StoreTrouble trouble)
        : std::runtime_error(message.English()),
          message_(std::move(message)),
          trouble_(std::move(trouble)) {}

    const Phrase& Message() const { return message_; }
    const std::optional<StoreTrouble>& Trouble() const { return trouble_; }

    // A sentence on what follows from the error, added on its way up.
    void AddNote(Phrase note) { notes_.push_back(std::move(note)); }

    // The file, the cause and the notes, a line each; none for an error
    // whose message says all (a text that is no number, say).
    std::vector<Phrase> DetailLines() const;
    // The same lines in English.
    std::string Detail() const;

private:
    Phrase message_;
    std::optional<StoreTrouble> trouble_;
    std::vector<Phrase> notes_;
};

// The lines' English, one a line.
std::string EnglishLines(const std::vector<Phrase>& lines);

}  // namespace platform
