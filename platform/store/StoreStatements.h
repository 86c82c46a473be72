#pragma once
// What the store's three parts share: the prepared statement as they use it,
// and running a statement patiently while another program holds the store.
// Private to platform/store/.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

// A prepared statement: its own, finalized when it ends, or one borrowed
// from the object's prepared statements.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
        if (rc_ != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    // Borrows a statement prepared before, which is made ready for its next
    // use when this ends.
    Statement(sqlite3_stmt* borrowed, int rc) : stmt_(borrowed), rc_(rc), owned_(false) {}
    ~Statement() {
        if (owned_) {
            sqlite3_finalize(stmt_);
        } else if (stmt_ != nullptr) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    // Why the statement could not be prepared.
    int PrepareRc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void BindBlob(int index, std::string_view bytes) {
        // A null pointer would bind NULL, which the table refuses.
        if (bytes.empty()) {
            sqlite3_bind_zeroblob(stmt_, index, 0);
        } else {
            sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
        }
    }
    void BindInt(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

    int Step() { return sqlite3_step(stmt_); }

    std::string ColumnBytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        const int size = sqlite3_column_bytes(stmt_, column);
        return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
    bool owned_ = true;
};

// Runs `sql`, retrying while another program holds the store. SQLite's own
// busy handler covers most waits, but a few steps (changing the journal mode,
// a transaction that would deadlock) report busy at once.
int ExecPatiently(sqlite3* db, const char* sql);

// The statements a connection has prepared once and keeps, by their text.
using PreparedStatements = std::vector<std::pair<const char*, sqlite3_stmt*>>;

// `sql` prepared on `db`: the one kept in `prepared`, or one prepared now
// and kept there. A statement that does not prepare is not kept.
Statement Prepared(sqlite3* db, PreparedStatements& prepared, const char* sql);

}  // namespace detail

}  // namespace platform
