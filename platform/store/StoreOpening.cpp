// Opening the store: where its file lies, the first check of a run, the
// settings every open asks for, the store opened ahead on a thread while the
// windows are set up, and folding the log back in at the program's end.
#include "platform/store/TRegistry.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <future>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/store/StoreCause.h"
#include "platform/store/StoreCheck.h"
#include "platform/store/StoreFold.h"
#include "platform/store/StoreSchema.h"
#include "platform/store/StoreStatements.h"

namespace platform {

using detail::ExecPatiently;
using detail::Statement;

namespace {

std::optional<std::filesystem::path>& StoreFileOverride() {
    static std::optional<std::filesystem::path> file;
    return file;
}

// Creates each missing folder of `dir` with mode 0700: the store holds
// nothing that other users need to see. On failure, errno tells why.
bool MakeFolders(const std::filesystem::path& dir) {
    if (dir.empty()) return true;
    std::filesystem::path sofar;
    for (const auto& part : dir) {
        sofar /= part;
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool SchemaPresent(sqlite3* db, int* failedRc) {
    Statement count(db,
                    "SELECT count(*) FROM sqlite_schema "
                    "WHERE type = 'table' AND name IN ('reg_key', 'reg_value')");
    if (!count.Ok()) {
        *failedRc = count.PrepareRc();
        return false;
    }
    const int rc = count.Step();
    if (rc != SQLITE_ROW) {
        *failedRc = rc;
        return false;
    }
    return sqlite3_column_int(count.get(), 0) == 2;
}

}  // namespace

std::filesystem::path TRegistry::StoreFile() {
    if (StoreFileOverride()) return *StoreFileOverride();
    std::filesystem::path config;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') {
        config = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = ::getpwuid(::getuid());
            home = user ? user->pw_dir : "";
        }
        config = std::filesystem::path(home) / ".config";
    }
    return config / "tarnhollow" / "registry.sqlite3";
}

void TRegistry::OverrideStoreFile(std::optional<std::filesystem::path> file) {
    StoreFileOverride() = std::move(file);
}

namespace {

// A store opened, ready for a handler's reads and writes, or why it is not.
struct OpenedStore {
    sqlite3* db = nullptr;
    std::optional<StoreTrouble> trouble;
    // Notices the opening raised on another thread, still to be told.
    std::vector<StoreNotice> notices;
};

// The first open of a run checks the file and sets a damaged one aside;
// every open then asks for the settings a handler's work relies on.
OpenedStore OpenStore(const std::filesystem::path& file) {
    OpenedStore opened;
    if (!MakeFolders(file.parent_path())) {
        opened.trouble = DescribeSystemFailure(file.parent_path(), errno);
        return opened;
    }
    if (auto trouble = PathTrouble(file)) {
        opened.trouble = std::move(trouble);
        return opened;
    }
    sqlite3* db = nullptr;
    if (auto trouble = CheckStoreOnce(file, &db)) {
        opened.trouble = std::move(trouble);
        return opened;
    }
    int rc = SQLITE_OK;
    if (db == nullptr) {
        rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    if (rc != SQLITE_OK) {
        opened.trouble = DescribeSqliteFailure(file, db ? sqlite3_extended_errcode(db) : rc,
                                               db ? sqlite3_system_errno(db) : 0);
        sqlite3_close_v2(db);
        return opened;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Each handler opens and closes the store once; copying the log back into
    // the file at every close would cost three disk flushes each time. The
    // log stays beside the file while the program runs, and the program's
    // end folds it in (FoldStoreLog).
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Every open asks for full access: a store that can only be read is as
    // good as none.
    if (sqlite3_db_readonly(db, "main") != 0) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) rc = ExecPatiently(db, "PRAGMA foreign_keys = ON");
    // With the write-ahead log, NORMAL keeps every committed write through a
    // crash of the program; only a power cut may lose the latest ones. Set
    // before the switch to the log, it also spares that switch a flush.
    if (rc == SQLITE_OK) rc = ExecPatiently(db, "PRAGMA synchronous = NORMAL");
    if (rc == SQLITE_OK) {
        // The journal mode lives in the file; set it only when it is not yet
        // WAL, as changing it needs the store to itself.
        std::string current;
        {
            Statement mode(db, "PRAGMA journal_mode");
            if (!mode.Ok()) {
                rc = mode.PrepareRc();
            } else if (const int step = mode.Step(); step == SQLITE_ROW) {
                current = mode.ColumnBytes(0);
            } else {
                rc = step;
            }
        }  // the statement must end before the mode can change
        if (rc == SQLITE_OK && current != "wal") rc = ExecPatiently(db, "PRAGMA journal_mode = WAL");
    }
    if (rc == SQLITE_OK) {
        int failedRc = SQLITE_OK;
        if (!SchemaPresent(db, &failedRc) && failedRc == SQLITE_OK) {
            rc = ExecPatiently(db, kCreateSchema);
            if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        if (failedRc != SQLITE_OK) rc = failedRc;
    }
    if (rc != SQLITE_OK) {
        opened.trouble = DescribeSqliteFailure(file, rc, sqlite3_system_errno(db));
        sqlite3_close_v2(db);
        return opened;
    }
    opened.db = db;
    return opened;
}

// The store opened on a thread of its own while the program sets up its
// windows, waiting for the first handler that asks for that file.
class OpenedAhead {
public:
    ~OpenedAhead() { Discard(); }

    void Start(std::filesystem::path file) {
        std::lock_guard lock(mutex_);
        if (result_.valid()) return;
        file_ = std::move(file);
        try {
            result_ = std::async(std::launch::async, [file = file_] {
                // Whoever takes the store tells what the check found.
                std::vector<StoreNotice> held;
                HoldStoreNotices(&held);
                OpenedStore opened = OpenStore(file);
                HoldStoreNotices(nullptr);
                opened.notices = std::move(held);
                return opened;
            });
        } catch (const std::system_error&) {
            // No thread to be had: the first handler opens the store itself.
        }
    }

    // The store opened ahead for `file`, once; nothing when there is none.
    std::optional<OpenedStore> Take(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        if (!result_.valid() || file != file_) return std::nullopt;
        return result_.get();
    }

    // A store opened ahead that no handler took is closed unused. Its
    // notices go to standard error: the windows may be gone by now.
    void Discard() {
        std::lock_guard lock(mutex_);
        if (!result_.valid()) return;
        OpenedStore unused = result_.get();
        if (unused.db) sqlite3_close_v2(unused.db);
        for (const auto& notice : unused.notices) PrintStoreNotice(notice);
    }

private:
    std::mutex mutex_;
    std::filesystem::path file_;
    std::future<OpenedStore> result_;
};

OpenedAhead& StoreOpenedAhead() {
    static OpenedAhead ahead;
    return ahead;
}

}  // namespace

bool TRegistry::EnsureOpen() {
    if (db_) return true;
    if (openFailed_) return false;
    openFailed_ = true;

    std::optional<OpenedStore> ahead = StoreOpenedAhead().Take(file_);
    OpenedStore opened = ahead ? std::move(*ahead) : OpenStore(file_);
    TellStoreNotices(opened.notices);
    if (!opened.db) {
        trouble_ = std::move(opened.trouble);
        return false;
    }
    db_ = opened.db;
    openFailed_ = false;
    return true;
}

void TRegistry::OpenAhead() { StoreOpenedAhead().Start(StoreFile()); }

void TRegistry::FoldLog() {
    StoreOpenedAhead().Discard();
    FoldStoreLog(StoreFile());
}

}  // namespace platform
