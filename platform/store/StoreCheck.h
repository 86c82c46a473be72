#pragma once
// The check that the first open of a run makes of the store file, and what
// follows when the file is damaged: it is set aside under a new name, never
// deleted, and a fresh store takes its place with everything that could
// still be read from it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Error.h"

struct sqlite3;

namespace platform {

// What the player is told once a damaged store has been set aside.
struct StoreNotice {
    Phrase text;               // one sentence
    std::vector<Phrase> lines;  // both files, the cause and what was copied

    // The lines in English, one a line.
    std::string Detail() const { return EnglishLines(lines); }
};

// Where notices go; by default they are written to standard error. The
// handler runs inside the store operation that found the damage.
void SetStoreNoticeHandler(std::function<void(const StoreNotice&)> handler);

// Writes a notice on standard error, where notices go without a handler.
void PrintStoreNotice(const StoreNotice& notice);

// While `held` is set on a thread, the notices found on it wait there
// instead of being told; TellStoreNotices passes them on later, from the
// thread that shows them. Nothing to stop holding.
void HoldStoreNotices(std::vector<StoreNotice>* held);
void TellStoreNotices(const std::vector<StoreNotice>& notices);

// Runs before the store at `file` is first opened in this run (and again at
// later opens until a check has gone through). The file passes when SQLite
// reads it as a database, its header is one SQLite writes, PRAGMA
// integrity_check finds nothing wrong and the statements that the store is
// used through can be prepared; a log left by a crash is then folded in. A
// check that cannot be made at all, as when SQLite cannot read the layout of
// the tables, fails as surely as one that finds damage.
// A file that fails is set aside as "<file>.damaged-<date>-<time>" (its log
// files with it), and a fresh store is made at `file` holding every key and
// value that could be read. A store that is only busy or cannot be written
// is never moved.
// Nothing when the store may be opened now; otherwise why not. When `sound`
// is given and the check opened a sound file with no log beside it, the
// check's connection is handed over there rather than closed, so that the
// opening that follows need not open the file again.
std::optional<StoreTrouble> CheckStoreOnce(const std::filesystem::path& file,
                                           sqlite3** sound = nullptr);

// Whether the check of `file` went through in this run (the file passed, or
// a fresh one took its place).
bool StoreCheckedThisRun(const std::filesystem::path& file);

// Removes the log files beside the store at `file` that this run made and
// could not fold in: the log index, and a log that holds nothing, as a
// connection that could only read, or the check of a damaged file, leaves
// them. Nothing while another program uses the store.
void DropLogsLeftByThisRun(const std::filesystem::path& file);

// Tests and benchmarks: forget every check of this run, and which log files
// lay beside each store when it began.
void ForgetStoreChecks();

}  // namespace platform
