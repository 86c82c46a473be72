#include "platform/store/StoreFold.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <string>

#include "platform/store/StoreCheck.h"

namespace platform {

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

bool FoldStoreLog(const std::filesystem::path& file) {
    if (!Exists(file.string())) return false;
    const std::string wal = file.string() + "-wal";
    const std::string shm = file.string() + "-shm";
    const bool checked = StoreCheckedThisRun(file);
    if (checked && (Exists(wal) || Exists(shm))) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            // Waiting would only hold up the program's end: whoever else has
            // the store open folds it when they are done.
            sqlite3_busy_timeout(db, 100);
            // A read opens the log. The last connection to close copies the
            // log into the file, then removes the log and its index.
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(db);
    }
    // A connection that could only read folds nothing and leaves the files
    // it made.
    DropLogsLeftByThisRun(file);
    return checked && !Exists(wal) && !Exists(shm);
}

}  // namespace platform
