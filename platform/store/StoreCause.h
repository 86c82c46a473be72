#pragma once
// Why the store failed, in plain words, from SQLite's result code and what
// the file system says about the file, its folder and its log files.

#include <filesystem>

#include "platform/Error.h"

namespace platform {

// `rc`: SQLite's extended result code; `sysErrno`: the system error behind
// it (sqlite3_system_errno), 0 when none is known.
StoreTrouble DescribeSqliteFailure(const std::filesystem::path& file, int rc, int sysErrno);

// A failure of the file system itself, with `err` an errno value, met on
// `file` or on the way to it.
StoreTrouble DescribeSystemFailure(const std::filesystem::path& file, int err);

// What stands in the way of a store at `file` before SQLite is asked: the
// path names a folder, a device or a pipe, it loops, it is too long, or a
// part of it is no folder. Nothing when the path may hold a store (a
// regular file, or nothing yet).
std::optional<StoreTrouble> PathTrouble(const std::filesystem::path& file);

}  // namespace platform
