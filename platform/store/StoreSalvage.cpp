#include "platform/store/StoreSalvage.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include "platform/store/StoreCause.h"
#include "platform/store/StoreSchema.h"

namespace platform {

namespace {

std::shared_ptr<sqlite3_value> Keep(sqlite3_value* value) {
    return std::shared_ptr<sqlite3_value>(sqlite3_value_dup(value), sqlite3_value_free);
}

std::string Text(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// Reads the rows of `table` with `columns`, handing each to `take`. False
// when SQLite cannot read the table at all, as when its layout is damaged.
bool ReadRows(sqlite3* db, const std::string& table, const std::string& columns,
              const std::function<void(sqlite3_stmt*)>& take) {
    std::set<sqlite3_int64> seen;
    sqlite3_int64 highest = 0;
    auto keep = [&](sqlite3_stmt* stmt) {
        const sqlite3_int64 rowid = sqlite3_column_int64(stmt, 0);
        if (!seen.insert(rowid).second) return;
        highest = std::max(highest, rowid);
        take(stmt);
    };

    sqlite3_stmt* scan = nullptr;
    const std::string all = "SELECT rowid, " + columns + " FROM " + table;
    if (sqlite3_prepare_v2(db, all.c_str(), -1, &scan, nullptr) != SQLITE_OK) {
        sqlite3_finalize(scan);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(scan)) == SQLITE_ROW) keep(scan);
    sqlite3_finalize(scan);
    if (rc == SQLITE_DONE) return true;

    // The scan met damage. Rows are numbered from 1 as they are added, so
    // looking each number up finds the rows on pages the scan never reached.
    sqlite3_stmt* probe = nullptr;
    const std::string one = all + " WHERE rowid = ?1";
    if (sqlite3_prepare_v2(db, one.c_str(), -1, &probe, nullptr) == SQLITE_OK) {
        constexpr sqlite3_int64 kBeyond = 256;
        for (sqlite3_int64 rowid = 1; rowid <= std::max(highest, sqlite3_int64{0}) + kBeyond;
             ++rowid) {
            if (seen.count(rowid) != 0) continue;
            sqlite3_reset(probe);
            sqlite3_bind_int64(probe, 1, rowid);
            if (sqlite3_step(probe) == SQLITE_ROW) keep(probe);
        }
    }
    sqlite3_finalize(probe);
    return true;
}

bool SameName(const std::string& a, const char* b) { return sqlite3_stricmp(a.c_str(), b) == 0; }

// The name that a CREATE TABLE statement gives its table, or "".
std::string CreatedName(const std::string& sql) {
    constexpr std::string_view kCreate = "CREATE TABLE ";
    if (sql.size() <= kCreate.size() ||
        sqlite3_strnicmp(sql.c_str(), kCreate.data(), static_cast<int>(kCreate.size())) != 0) {
        return {};
    }
    const std::size_t end = sql.find_first_of(" (", kCreate.size());
    return sql.substr(kCreate.size(), end == std::string::npos ? std::string::npos : end - kCreate.size());
}

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

// The store's two tables as plain tables: the columns in the order that the
// rows hold them, with no index, collation or reference to get wrong.
constexpr std::pair<const char*, const char*> kPlainTables[] = {
    {"reg_key", "CREATE TABLE reg_key (path)"},
    {"reg_value", "CREATE TABLE reg_value (key, name, type, data)"},
};

// A copy in memory of the pages of `db` (its log included) whose table
// layout is written anew from what the program knows of it: each table is
// found among SQLite's layout rows by its name, the name of its table or
// the name its CREATE statement gives (one damaged byte spoils one of them
// at most), and is given its plain form at the same root page. Nothing when
// no such copy can be made; the file itself is never written.
Connection CopyWithPlainLayout(sqlite3* db) {
    // The store holds a few pages; a file that claims far more is no store
    // worth a copy in memory.
    constexpr sqlite3_int64 kLargest = sqlite3_int64{64} << 20;
    sqlite3_int64 claimed = 1;
    for (const char* pragma : {"PRAGMA page_count", "PRAGMA page_size"}) {
        sqlite3_stmt* ask = nullptr;
        const bool told = sqlite3_prepare_v2(db, pragma, -1, &ask, nullptr) == SQLITE_OK &&
                          sqlite3_step(ask) == SQLITE_ROW;
        claimed *= told ? sqlite3_column_int64(ask, 0) : 0;
        sqlite3_finalize(ask);
    }
    if (claimed <= 0 || claimed > kLargest) return nullptr;
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    if (bytes == nullptr) return nullptr;
    if (size < 100) {
        sqlite3_free(bytes);
        return nullptr;
    }
    // A copy in memory has no log: it must not ask for one.
    bytes[18] = 1;
    bytes[19] = 1;
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(raw);
        sqlite3_free(bytes);
        return nullptr;
    }
    Connection copy(raw);
    if (sqlite3_deserialize(copy.get(), "main", bytes, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK) {
        return nullptr;  // the bytes are freed by SQLite
    }
    if (sqlite3_exec(copy.get(), "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return nullptr;
    }

    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(copy.get(), "SELECT type, name, tbl_name, rootpage, sql FROM sqlite_schema", -1,
                           &rows, nullptr) != SQLITE_OK) {
        sqlite3_finalize(rows);
        return nullptr;
    }
    sqlite3_int64 roots[std::size(kPlainTables)] = {};
    int best[std::size(kPlainTables)] = {};
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const std::string type = Text(rows, 0);
        const std::string name = Text(rows, 1);
        const std::string table = Text(rows, 2);
        const sqlite3_int64 root = sqlite3_column_int64(rows, 3);
        const std::string created = CreatedName(Text(rows, 4));
        if (root < 2 || SameName(type, "index") ||
            sqlite3_strnicmp(name.c_str(), "sqlite_autoindex_", 17) == 0) {
            continue;
        }
        for (std::size_t i = 0; i < std::size(kPlainTables); ++i) {
            const char* wanted = kPlainTables[i].first;
            const int score = SameName(name, wanted) + SameName(table, wanted) + SameName(created, wanted);
            if (score > best[i]) {
                best[i] = score;
                roots[i] = root;
            }
        }
    }
    sqlite3_finalize(rows);

    int rc = sqlite3_exec(copy.get(), "BEGIN; DELETE FROM sqlite_schema", nullptr, nullptr, nullptr);
    sqlite3_stmt* add = nullptr;
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(copy.get(), "INSERT INTO sqlite_schema VALUES ('table', ?1, ?1, ?2, ?3)", -1,
                                &add, nullptr);
    }
    for (std::size_t i = 0; i < std::size(kPlainTables) && rc == SQLITE_OK; ++i) {
        if (best[i] == 0) continue;
        sqlite3_reset(add);
        sqlite3_bind_text(add, 1, kPlainTables[i].first, -1, SQLITE_STATIC);
        sqlite3_bind_int64(add, 2, roots[i]);
        sqlite3_bind_text(add, 3, kPlainTables[i].second, -1, SQLITE_STATIC);
        if (sqlite3_step(add) != SQLITE_DONE) rc = SQLITE_ERROR;
    }
    sqlite3_finalize(add);
    if (rc == SQLITE_OK) rc = sqlite3_exec(copy.get(), "COMMIT", nullptr, nullptr, nullptr);
    // Reads the layout just written.
    if (rc == SQLITE_OK) rc = sqlite3_exec(copy.get(), "PRAGMA writable_schema = RESET", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? std::move(copy) : nullptr;
}

// `path` and each key above it, the topmost first.
std::vector<std::string> WithParents(const std::string& path) {
    std::vector<std::string> paths;
    for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1)) {
        paths.push_back(path.substr(0, at));
    }
    paths.push_back(path);
    return paths;
}

}  // namespace

Salvage ReadWhatCanBeRead(sqlite3* db) {
    // A layout that SQLite cannot read whole (an unknown index or collation,
    // a CREATE statement that no longer parses) stops every statement; this
    // way SQLite takes what it can of it and leaves out the rest.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    Connection copy;
    bool copied = false;
    // A table that the layout left out, or left unreadable, is read from a
    // copy whose layout is written anew.
    auto read = [&](const char* table, const char* columns, const std::function<void(sqlite3_stmt*)>& take) {
        if (ReadRows(db, table, columns, take)) return;
        if (!copied) {
            copy = CopyWithPlainLayout(db);
            copied = true;
        }
        if (copy) ReadRows(copy.get(), table, columns, take);
    };
    Salvage salvage;
    read("reg_key", "path", [&](sqlite3_stmt* row) { salvage.keys.push_back(Text(row, 1)); });
    read("reg_value", "key, name, type, data", [&](sqlite3_stmt* row) {
        salvage.values.push_back({Text(row, 1), Text(row, 2), Keep(sqlite3_column_value(row, 3)),
                                  Keep(sqlite3_column_value(row, 4))});
    });
    return salvage;
}

std::optional<StoreTrouble> WriteSalvage(const std::filesystem::path& file, const Salvage& salvage) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;", nullptr,
                          nullptr, nullptr);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);

    sqlite3_stmt* key = nullptr;
    sqlite3_stmt* value = nullptr;
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO reg_key (path) VALUES (?1)", -1, &key,
                                nullptr);
    }
    if (rc == SQLITE_OK) {
        // OR IGNORE: a row that damage left without a kind or data is dropped.
        rc = sqlite3_prepare_v2(db,
                                "INSERT OR IGNORE INTO reg_value (key, name, type, data) "
                                "VALUES (?1, ?2, ?3, ?4)",
                                -1, &value, nullptr);
    }
    auto addKey = [&](const std::string& path) {
        for (const std::string& each : WithParents(path)) {
            if (rc != SQLITE_OK || each.empty()) continue;
            sqlite3_reset(key);
            sqlite3_bind_text(key, 1, each.data(), static_cast<int>(each.size()), SQLITE_TRANSIENT);
            if (const int step = sqlite3_step(key); step != SQLITE_DONE) rc = step;
        }
    };
    for (const std::string& path : salvage.keys) addKey(path);
    for (const SalvagedValue& v : salvage.values) {
        addKey(v.key);
        if (rc != SQLITE_OK) break;
        sqlite3_reset(value);
        sqlite3_bind_text(value, 1, v.key.data(), static_cast<int>(v.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(value, 2, v.name.data(), static_cast<int>(v.name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_value(value, 3, v.type.get());
        sqlite3_bind_value(value, 4, v.data.get());
        if (const int step = sqlite3_step(value); step != SQLITE_DONE) rc = step;
    }
    sqlite3_finalize(key);
    sqlite3_finalize(value);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

    std::optional<StoreTrouble> trouble;
    if (rc != SQLITE_OK) {
        trouble = DescribeSqliteFailure(file, rc, db ? sqlite3_system_errno(db) : 0);
        if (db) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    return trouble;
}

}  // namespace platform
