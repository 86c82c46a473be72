// The store's statements: running one patiently, and the statements each
// object prepares once and keeps.
#include "platform/store/StoreStatements.h"

#include <chrono>
#include <thread>

#include "platform/store/StoreSchema.h"

namespace platform {

namespace {

// Extended result codes carry the primary code in their low byte, so the mask also catches codes
// such as SQLITE_BUSY_SNAPSHOT (517, which is 2 * 256 + 5).
bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

namespace detail {

int ExecPatiently(sqlite3* db, const char* sql) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (;;) {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return rc;
        // The clock is looked at only after a try, so `sql` runs at least once; an error other
        // than busy returns without waiting.
        if (!IsBusy(rc) || std::chrono::steady_clock::now() >= deadline) return rc;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Statement Prepared(sqlite3* db, PreparedStatements& prepared, const char* sql) {
    for (const auto& [known, statement] : prepared) {
        // Compares addresses, not characters: the same text at another address is prepared and
        // kept a second time.
        if (known == sql) return Statement(statement, SQLITE_OK);
    }
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return Statement(nullptr, rc);
    }
    // The list holds the statement from here on; the Statement returned only borrows it and resets
    // it when it ends.
    prepared.emplace_back(sql, statement);
    return Statement(statement, SQLITE_OK);
}

}  // namespace detail

}  // namespace platform
