/*
 * Gives tests a way to the store that does not depend on the code they check. TempDir owns a
 * folder for the length of a test, and RawStore owns one SQLite connection to a file inside it.
 * Its methods prepare a statement, copy the results out and finalise it before returning, so no
 * statement stays open between calls. Sz and Dword build the bytes that Put stores and Get
 * returns. Failures to open, prepare or insert are thrown as std::runtime_error.
 */
#pragma once
// Test helpers for the store: a temporary folder that cleans up after
// itself, and direct SQLite access to a store file, to plant values of any
// kind and to check what was written without going through the registry.

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarnhollow-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place with a unique ending and creates the folder,
        // so pattern holds the real path only after this call.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code form reports a failed removal here instead of throwing it out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would both own the folder, and the first one destroyed would delete it under the
    // other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Only joins the names; nothing is created on disk.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct StoredValue {
    long long type;
    std::string data;
    // Kind and bytes must both match, so the same four bytes under another kind are not equal.
    bool operator==(const StoredValue&) const = default;
};

class RawStore {
public:
    explicit RawStore(const std::filesystem::path& file) {
        // Without the create flag a missing file is an error, so a test cannot pass by looking at
        // a new, empty database.
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite can hand out a handle even when opening fails, and the destructor does not
            // run after a throwing constructor, so it is closed here.
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + file.string());
        }
        // The records code may have its own connection to the same file; a lock is waited for up
        // to 5 seconds before a call fails as busy.
        sqlite3_busy_timeout(db_, 5000);
    }
    // sqlite3_close refuses while a statement is still open, which is why the methods finalise
    // theirs first.
    ~RawStore() { sqlite3_close(db_); }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    sqlite3* db() const { return db_; }

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message belongs to SQLite and must go back through sqlite3_free, so it is copied
            // first.
            std::string text = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(sql + ": " + text);
        }
    }

    // The first column of every row of `sql`, as text.
    std::vector<std::string> Column(const std::string& sql) {
        sqlite3_stmt* stmt = Prepare(sql);
        std::vector<std::string> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // The text pointer is valid only until the next step, so each row is copied; NULL
            // becomes an empty string.
            rows.emplace_back(text ? text : "");
        }
        sqlite3_finalize(stmt);
        return rows;
    }

    std::vector<std::string> KeyPaths() { return Column("SELECT path FROM reg_key ORDER BY path"); }

    // Adds a value row as another program (or a damaged store) might have it.
    void Put(const std::string& key, const std::string& name, long long type,
             const std::string& data) {
        // OR REPLACE overwrites only where the table has a uniqueness rule. Tests that put one
        // name twice under a key rely on that.
        sqlite3_stmt* stmt = Prepare(
            "INSERT OR REPLACE INTO reg_value (key, name, type, data) VALUES (?1, ?2, ?3, ?4)");
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(stmt, 3, type);
        // Binds an empty blob first, so that empty data is not stored as NULL; any real data then
        // takes its place.
        sqlite3_bind_zeroblob(stmt, 4, 0);
        if (!data.empty()) {
            sqlite3_bind_blob(stmt, 4, data.data(), static_cast<int>(data.size()),
                              SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(stmt);
        // Finalised before the result is checked, so the throw below leaks no statement.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }

    std::optional<StoredValue> Get(const std::string& key, const std::string& name) {
        sqlite3_stmt* stmt = Prepare("SELECT type, data FROM reg_value WHERE key = ?1 AND name = ?2");
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        std::optional<StoredValue> value;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            // SQLite returns a null pointer for a blob of length zero, so an empty string stands
            // in. A missing row gives nullopt instead.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
            value = StoredValue{sqlite3_column_int64(stmt, 0),
                                std::string(bytes ? bytes : "",
                                            static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)))};
        }
        sqlite3_finalize(stmt);
        return value;
    }

    // The value names of `key`, in name order.
    std::vector<std::string> ValueNames(const std::string& key) {
        sqlite3_stmt* stmt = Prepare("SELECT name FROM reg_value WHERE key = ?1 ORDER BY name");
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::vector<std::string> names;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        return names;
    }

    std::string IntegrityCheck() {
        // SQLite answers with the single row "ok" for a sound file, and otherwise with rows that
        // describe problems, of which the first is returned.
        const auto rows = Column("PRAGMA integrity_check");
        return rows.empty() ? "" : rows.front();
    }

private:
    // The caller owns the statement and must finalise it. When preparing fails there is no
    // statement to release.
    sqlite3_stmt* Prepare(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        }
        return stmt;
    }

    sqlite3* db_ = nullptr;
};

// Text as the store holds it: its bytes and one zero byte.
inline std::string Sz(const std::string& text) { return text + std::string(1, '\0'); }
// A 32-bit number as the store holds it: 4 bytes, little-endian.
inline std::string Dword(std::uint32_t v) {
    // Shifting puts the low byte first whatever the machine's own order: 1200 is 0x04B0 and
    // becomes B0 04 00 00.
    return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
}

}  // namespace testsupport
