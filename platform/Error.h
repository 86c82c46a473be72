#pragma once
// The error raised by a platform call (a store operation, a text-to-integer
// conversion). Nothing in the game catches it: it ends the event handler and
// reaches the program's one error report.
//
// A store error also says where and why: the store's file and the cause in
// plain words. The message stays as the program has always worded it; the
// report shows the rest beside it.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What went wrong with the store, for the player to read.
struct StoreTrouble {
    enum class Kind {
        Value,    // the store works; one value in it is unusable
        Lasting,  // the store cannot be used until someone puts it right
        Passing,  // the store is busy or the disk full: it may work later
    };
    std::string file;   // the file the trouble is with
    std::string cause;  // "the disk is full", "the file is not a database", ...
    Kind kind = Kind::Lasting;
};

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(const std::string& message, StoreTrouble trouble)
        : std::runtime_error(message), trouble_(std::move(trouble)) {}

    const std::optional<StoreTrouble>& Trouble() const { return trouble_; }

    // A sentence on what follows from the error, added on its way up.
    void AddNote(std::string note) { notes_.push_back(std::move(note)); }

    // The file, the cause and the notes as lines; empty for an error whose
    // message says all (a text that is no number, say).
    std::string Detail() const;

private:
    std::optional<StoreTrouble> trouble_;
    std::vector<std::string> notes_;
};

// Puts `arg` in place of the first "%s" of `format`.
std::string FormatMessage(std::string_view format, std::string_view arg);

}  // namespace platform
