#include "platform/store/StoreCheck.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <set>

#include "platform/store/StoreCause.h"
#include "platform/store/StoreSalvage.h"
#include "platform/store/StoreSchema.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using Kind = StoreTrouble::Kind;

// The check of the file's pages, rows and indexes. The store holds a few
// dozen values, so the whole check costs about what the quick one does, and
// it also finds an index that no longer matches its table.
constexpr const char* kCheckSql = "PRAGMA integrity_check";

// The files that belong to a store, the store itself first.
constexpr std::array<const char*, 4> kParts = {"", "-wal", "-shm", "-journal"};

std::mutex& ChecksMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& Checked() {
    static std::set<std::string> files;
    return files;
}

// Which log files lay beside each store when this run first looked at it:
// those it finds there at the end it made itself.
struct FirstLook {
    bool wal;
    bool shm;
};

std::map<std::string, FirstLook>& FirstLooks() {
    static std::map<std::string, FirstLook> looks;
    return looks;
}

std::function<void(const StoreNotice&)>& NoticeHandler() {
    static std::function<void(const StoreNotice&)> handler;
    return handler;
}

bool Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Every file SQLite writes has 1 or 2 as its read and write version; with
// another number SQLite refuses to write (or to read) the file without
// calling it damaged. A file without SQLite's header is left to SQLite.
bool HeaderVersionsBad(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned char header[100];
    const ssize_t got = ::read(fd, header, sizeof header);
    ::close(fd);
    if (got != static_cast<ssize_t>(sizeof header)) return false;
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;
    auto known = [](unsigned char version) { return version == 1 || version == 2; };
    return !known(header[18]) || !known(header[19]);
}

// Whether another program holds one of SQLite's locks on the store: on the
// file's lock bytes, or on the log index that every reader of the log holds.
bool HeldByAnotherProgram(const std::filesystem::path& file) {
    auto held = [](const std::filesystem::path& path, off_t start, off_t length) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = start;
        probe.l_len = length;
        const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
        ::close(fd);
        return locked;
    };
    constexpr off_t kPendingByte = 0x40000000;  // SQLite's lock bytes start here
    return held(file, kPendingByte, 512) || held(file.string() + "-shm", 120, 16);
}

// Whether `part` of the store at `file` ("-wal" or "-shm") was made by this
// run: it was not there when the run first looked.
bool MadeThisRun(const std::filesystem::path& file, const char* part) {
    std::lock_guard lock(ChecksMutex());
    const auto look = FirstLooks().find(file.lexically_normal().string());
    if (look == FirstLooks().end()) return false;
    return std::strcmp(part, "-wal") == 0 ? !look->second.wal : !look->second.shm;
}

// A log file that this run made and may drop: the log index, which SQLite
// makes anew from the log, or a log that holds nothing.
bool OursToDrop(const std::filesystem::path& file, const char* part) {
    const std::string path = file.string() + part;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (std::strcmp(part, "-shm") == 0) return MadeThisRun(file, part);
    return std::strcmp(part, "-wal") == 0 && info.st_size == 0 && MadeThisRun(file, part);
}

enum class Verdict { Sound, Damaged, Unusable };

struct Finding {
    Verdict verdict = Verdict::Sound;
    StoreTrouble trouble;
    Salvage salvage;
};

Finding Damaged(const std::filesystem::path& file, Phrase cause) {
    return {Verdict::Damaged, {file.string(), std::move(cause), Kind::Lasting}, {}};
}

// Whether SQLite's `rc` says the store could not be checked for a reason
// outside the file: another program holds it, it may not be written, the
// disk or the system failed. Every other failure lies in the file itself.
bool OutsideTheFile(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_INTERRUPT:
        case SQLITE_NOLFS:
            return true;
        default:
            return false;
    }
}

// The cause of a failure that lies in the file, with what SQLite said.
Phrase DamageCause(int rc, std::string said) {
    // SQLite quotes the damaged text, which may hold any byte.
    for (char& c : said) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB) return Phrase("Store", "the file is not a database");
    // SQLite keeps the layout of the tables as text on the first page: a
    // name in it that SQLite does not know, or a statement it cannot read,
    // stops every statement before it reads a row.
    if (primary == SQLITE_ERROR || said.rfind("malformed database schema", 0) == 0) {
        return Phrase("Store", "the file's table layout is damaged (SQLite: %1)").With(said);
    }
    if (primary == SQLITE_CORRUPT) return Phrase("Store", "the file is damaged");
    return Phrase("Store", "the file is damaged (SQLite: %1)").With(said);
}

// Whether the store's tables are named in the file: a database without them
// is given them at the first open.
bool HasStoreTables(sqlite3* db, int* rc) {
    sqlite3_stmt* count = nullptr;
    *rc = sqlite3_prepare_v2(db,
                             "SELECT count(*) FROM sqlite_schema "
                             "WHERE type = 'table' AND name IN ('reg_key', 'reg_value')",
                             -1, &count, nullptr);
    bool named = false;
    if (*rc == SQLITE_OK) {
        *rc = sqlite3_step(count);
        named = *rc == SQLITE_ROW && sqlite3_column_int(count, 0) > 0;
        if (*rc == SQLITE_ROW) *rc = SQLITE_OK;
    }
    sqlite3_finalize(count);
    return named;
}

// Opens the store and checks it, writing nothing into it; folds a log left
// by a crash once the file has passed. For a damaged file the finding holds
// what could still be read. A sound file with no such log keeps its
// connection open in `*keep`, when asked, for the opening that follows.
Finding Examine(const std::filesystem::path& file, sqlite3** keep) {
    if (HeaderVersionsBad(file)) {
        Finding finding = Damaged(file, Phrase("Store", "the file's header is damaged"));
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            finding.salvage = ReadWhatCanBeRead(db);
        }
        sqlite3_close_v2(db);
        return finding;
    }
    // A log beside the file at rest was left by a crash (or by a copy of the
    // program still running, which folds it itself when it ends).
    const bool crashLog = Exists(file.string() + "-wal");
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Nothing is written into a file before it has passed.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    std::vector<std::string> rows;
    // What SQLite said of the failure, taken before the next call clears it.
    std::string said;
    if (rc == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db, kCheckSql, -1, &check, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                rows.emplace_back(text ? text : "");
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) said = sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    const bool pagesSound = rc == SQLITE_OK && rows == std::vector<std::string>{"ok"};
    int tablesRc = SQLITE_OK;
    if (pagesSound && HasStoreTables(db, &tablesRc)) {
        // Sound pages may still hold a layout the program cannot use (a
        // reference to a table that is not there, say): each statement it
        // relies on must prepare. With foreign keys on, as every open has
        // them, a write's reference is looked up as it is prepared.
        sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
        for (const char* sql : kStoreStatements) {
            sqlite3_stmt* use = nullptr;
            rc = sqlite3_prepare_v2(db, sql, -1, &use, nullptr);
            if (rc != SQLITE_OK) said = sqlite3_errmsg(db);
            sqlite3_finalize(use);
            if (rc != SQLITE_OK) break;
        }
    } else if (tablesRc != SQLITE_OK) {
        rc = tablesRc;
        said = sqlite3_errmsg(db);
    }

    Finding finding;
    if (rc != SQLITE_OK && !OutsideTheFile(rc)) {
        // A store that cannot be checked counts as damaged as surely as one
        // that fails the check.
        finding = Damaged(file, DamageCause(rc, said.empty() ? sqlite3_errstr(rc) : said));
    } else if (rc == SQLITE_OK && !pagesSound) {
        finding = Damaged(file, Phrase("Store", "the file is damaged"));
    } else if (rc != SQLITE_OK) {
        finding = {Verdict::Unusable,
                   DescribeSqliteFailure(file, rc, db ? sqlite3_system_errno(db) : 0), {}};
    }
    if (finding.verdict == Verdict::Damaged && db != nullptr) {
        finding.salvage = ReadWhatCanBeRead(db);
    }
    if (finding.verdict == Verdict::Sound && db != nullptr && sqlite3_db_readonly(db, "main") == 0) {
        if (keep != nullptr && !crashLog) {
            *keep = db;
            return finding;
        }
        // The last connection to close folds the log into the file.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    sqlite3_close_v2(db);
    return finding;
}

std::string DamagedName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return file.string() + ".damaged-" + stamp;
}

// Renames without replacing: false with errno EEXIST when `to` exists.
bool RenameNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse to replace: look first.
    if (Exists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Moves the store and its log files to a new name beside it; returns that
// name, or nothing with errno set.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    const std::string base = DamagedName(file);
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool taken = false;
        for (const char* part : kParts) taken = taken || Exists(aside + part);
        if (taken) continue;
        if (!RenameNew(file, aside)) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        // The logs belong to the file: left behind, SQLite would lay them
        // over the fresh store. The empty log and the index that the check
        // itself made go, so that the copy is one file as the player left it.
        for (const char* part : kParts) {
            if (*part == '\0') continue;
            const std::string log = file.string() + part;
            if (OursToDrop(file, part) || (Exists(log) && !RenameNew(log, aside + part))) {
                ::unlink(log.c_str());
            }
        }
        return aside;
    }
    errno = EEXIST;
    return std::nullopt;
}

thread_local std::vector<StoreNotice>* heldNotices = nullptr;

void Tell(const StoreNotice& notice) {
    if (heldNotices) {
        heldNotices->push_back(notice);
    } else if (NoticeHandler()) {
        NoticeHandler()(notice);
    } else {
        PrintStoreNotice(notice);
    }
}

}  // namespace

void PrintStoreNotice(const StoreNotice& notice) {
    // Plain stdio: iostreams would cost every start their set-up.
    std::fprintf(stderr, "tarnhollow: %s\n%s\n", notice.text.English().c_str(), notice.Detail().c_str());
    std::fflush(stderr);
}

void HoldStoreNotices(std::vector<StoreNotice>* held) { heldNotices = held; }

void TellStoreNotices(const std::vector<StoreNotice>& notices) {
    for (const auto& notice : notices) Tell(notice);
}

void SetStoreNoticeHandler(std::function<void(const StoreNotice&)> handler) {
    NoticeHandler() = std::move(handler);
}

bool StoreCheckedThisRun(const std::filesystem::path& file) {
    std::lock_guard lock(ChecksMutex());
    return Checked().count(file.lexically_normal().string()) != 0;
}

void ForgetStoreChecks() {
    std::lock_guard lock(ChecksMutex());
    Checked().clear();
    FirstLooks().clear();
}

void DropLogsLeftByThisRun(const std::filesystem::path& file) {
    if (!OursToDrop(file, "-wal") && !OursToDrop(file, "-shm")) return;
    // Only a store file is looked into: opening a pipe would wait for a writer.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (HeldByAnotherProgram(file)) return;
    // Held the way SQLite holds the log index while it sets it up, so that
    // no program starting now takes up the files being removed.
    const std::string shm = file.string() + "-shm";
    int held = -1;
    if (Exists(shm)) {
        held = ::open(shm.c_str(), O_RDWR | O_CLOEXEC);
        if (held < 0) return;
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 120;  // SQLite's lock bytes of the index, to the one every user holds
        lock.l_len = 9;
        if (::fcntl(held, F_SETLK, &lock) != 0) {
            ::close(held);
            return;
        }
    }
    for (const char* part : {"-wal", "-shm"}) {
        if (OursToDrop(file, part)) ::unlink((file.string() + part).c_str());
    }
    if (held >= 0) ::close(held);
}

std::optional<StoreTrouble> CheckStoreOnce(const std::filesystem::path& file, sqlite3** sound) {
    const std::string name = file.lexically_normal().string();
    {
        std::lock_guard lock(ChecksMutex());
        if (Checked().count(name) != 0) return std::nullopt;
        FirstLooks().try_emplace(name, FirstLook{Exists(file.string() + "-wal"),
                                                 Exists(file.string() + "-shm")});
    }
    auto passed = [&] {
        std::lock_guard lock(ChecksMutex());
        Checked().insert(name);
        return std::nullopt;
    };
    if (!Exists(file)) return passed();  // a new store: nothing to check

    Finding finding = Examine(file, sound);
    if (finding.verdict == Verdict::Sound) return passed();
    if (finding.verdict == Verdict::Unusable) return finding.trouble;

    // Damaged. Another program still at work on it keeps it where it is.
    if (HeldByAnotherProgram(file)) {
        return StoreTrouble{
            file.string(),
            Phrase("Store", "%1, and another program is using it").With(finding.trouble.cause),
            Kind::Passing};
    }
    const auto aside = SetAside(file);
    if (!aside) {
        const int err = errno;
        const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
        // A rename needs to write the folder, whatever the file allows.
        Phrase why = err == EACCES || err == EPERM
                         ? Phrase("Store", "no permission to write in the folder %1").With(folder.string())
                         : DescribeSystemFailure(file, err).cause;
        return StoreTrouble{file.string(),
                            Phrase("Store", "%1; it cannot be set aside: %2")
                                .With(finding.trouble.cause)
                                .With(std::move(why)),
                            Kind::Lasting};
    }
    const auto failed = WriteSalvage(file, finding.salvage);

    StoreNotice notice;
    notice.text = Phrase("Store", "The store was damaged. It has been set aside, and a new store made.");
    notice.lines.push_back(Phrase("Store", "Damaged file, kept as it was: %1").With(aside->string()));
    notice.lines.push_back(Phrase("Store", "New store: %1").With(file.string()));
    notice.lines.push_back(Phrase("Store", "Cause: %1.").With(finding.trouble.cause));
    const std::size_t copied = finding.salvage.values.size();
    if (failed) {
        notice.lines.push_back(Phrase("Store",
                                      "What could still be read stays in the damaged file: it "
                                      "could not be copied into the new store (%1).")
                                   .With(failed->cause));
    } else if (copied == 0) {
        notice.lines.push_back(Phrase("Store", "Nothing in the damaged file could be read."));
    } else {
        notice.lines.push_back(
            CountedPhrase("Store", "%n value(s) that could still be read went over into the new store.")
                .Counting(static_cast<int>(copied)));
    }
    passed();
    Tell(notice);
    return std::nullopt;
}

}  // namespace platform
