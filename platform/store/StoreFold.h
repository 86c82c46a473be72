#pragma once
// The store at rest is one file. While the program runs, writes go to the
// write-ahead log beside it; at the program's end the log is folded back in.

#include <filesystem>

namespace platform {

// Folds the log of the store at `file` into the file and removes the log
// and its index, leaving the one file. No fold happens while another
// program still has the store open (its own end folds it), when this run
// never checked the store, or when it found it damaged; the log files this
// run made and that hold nothing go all the same (DropLogsLeftByThisRun).
// Returns true when the store passed this run's check and is one file
// afterwards.
bool FoldStoreLog(const std::filesystem::path& file);

}  // namespace platform
