/*
 * Turns an errno value or an SQLite result code into a StoreTrouble: the path at fault, a phrase
 * for the player, and whether the trouble is Passing or Lasting. SQLite codes that speak for
 * themselves are settled first; the rest fall back on the system error, then on a look at the
 * path, and last on SQLite's own text. Permission failures from both routes end in NoPermission,
 * which probes the files to find the one that refuses.
 */
#include "platform/store/StoreCause.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

namespace {

using Kind = StoreTrouble::Kind;

bool Writable(const std::filesystem::path& path) {
    // AT_EACCESS asks with the effective user and group, the ones a real open is judged by;
    // without it the real ids would be used.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool Exists(const std::filesystem::path& path) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link whose target is gone still counts as
    // existing.
    return ::lstat(path.c_str(), &info) == 0;
}

// Which of the store's files cannot be written: the folder (new files and
// the logs go there), the file itself, or one of its two log files.
StoreTrouble NoPermission(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, so the current folder is probed instead.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path part = file.string() + suffix;
        if (Exists(part) && !Writable(part)) {
            return {part.string(), Phrase("Store", "no permission to write this file"), Kind::Lasting};
        }
    }
    if (!Writable(folder)) {
        return {file.string(), Phrase("Store", "no permission to write in the folder %1").With(folder.string()),
                Kind::Lasting};
    }
    // No probe found the culprit, so the phrase names none.
    return {file.string(), Phrase("Store", "no permission to write"), Kind::Lasting};
}

}  // namespace

StoreTrouble DescribeSystemFailure(const std::filesystem::path& file, int err) {
    const std::string path = file.string();
    // Only a full disk or quota and a busy store are Passing here; an errno without a case of its
    // own counts as Lasting.
    switch (err) {
        case ENOSPC:
        case EDQUOT:
            return {path, Phrase("Store", "the disk is full"), Kind::Passing};
        case EACCES:
        case EPERM:
            return NoPermission(file);
        case EROFS:
            return {path, Phrase("Store", "the disk is read-only"), Kind::Lasting};
        case EISDIR:
            return {path, Phrase("Store", "the path is a folder"), Kind::Lasting};
        case ENAMETOOLONG:
            return {path, Phrase("Store", "the path is too long"), Kind::Lasting};
        case ELOOP:
            return {path, Phrase("Store", "the path leads round a loop of symbolic links"), Kind::Lasting};
        case ENOTDIR:
            return {path, Phrase("Store", "a part of the path is a file, not a folder"), Kind::Lasting};
        case ENOENT:
            return {path, Phrase("Store", "its folder does not exist and cannot be made"), Kind::Lasting};
        case EAGAIN:
        case EBUSY:
            return {path, Phrase("Store", "another program is using the store"), Kind::Passing};
        default:
            return {path, Phrase("Store", "the system reports: %1").With(std::strerror(err)),
                    Kind::Lasting};
    }
}

std::optional<StoreTrouble> PathTrouble(const std::filesystem::path& file) {
    struct stat info {};
    // stat follows links: a link to a regular file passes, and one whose target is missing gives
    // ENOENT, the same as no file.
    if (::stat(file.c_str(), &info) != 0) {
        // Nothing there yet is fine: the store will be made.
        if (errno == ENOENT) return std::nullopt;
        return DescribeSystemFailure(file, errno);
    }
    if (S_ISDIR(info.st_mode)) return StoreTrouble{file.string(), Phrase("Store", "the path is a folder"), Kind::Lasting};
    if (!S_ISREG(info.st_mode)) {
        // A pipe or a device would block or swallow what is written.
        return StoreTrouble{file.string(), Phrase("Store", "the path is not a regular file"), Kind::Lasting};
    }
    return std::nullopt;
}

StoreTrouble DescribeSqliteFailure(const std::filesystem::path& file, int rc, int sysErrno) {
    const std::string path = file.string();
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return {path, Phrase("Store", "the disk is full"), Kind::Passing};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {path, Phrase("Store", "another program is using the store"), Kind::Passing};
        case SQLITE_NOTADB:
            return {path, Phrase("Store", "the file is not a database"), Kind::Lasting};
        case SQLITE_CORRUPT:
            return {path, Phrase("Store", "the file is damaged"), Kind::Lasting};
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            // Must come before NoPermission, whose write probes fail on a read-only disk too and
            // would blame permissions.
            if (sysErrno == EROFS) return DescribeSystemFailure(file, EROFS);
            return NoPermission(file);
        default:
            break;
    }
    if (sysErrno != 0) return DescribeSystemFailure(file, sysErrno);
    if (auto trouble = PathTrouble(file)) return *trouble;
    // Tested only after the system error and the path, since either can give a more exact cause
    // than this phrase.
    if ((rc & 0xff) == SQLITE_CANTOPEN) {
        return {path, Phrase("Store", "the file cannot be opened"), Kind::Lasting};
    }
    return {path, Phrase("Store", "the database reports: %1").With(sqlite3_errstr(rc)), Kind::Lasting};
}

}  // namespace platform
