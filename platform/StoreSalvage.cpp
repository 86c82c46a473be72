/*
 * Copies the keys and values out of a damaged SQLite store and builds a fresh store from them.
 * Reading goes by rowid: a table is scanned in order, and if the scan breaks off, single lookups
 * fill in what it missed. The rows travel between the two halves in a Salvage, which owns copies
 * and so no longer depends on the damaged connection. Reading reports no errors and yields
 * whatever it got, while writing puts the rows into one transaction and returns the first failure.
 */
#include "platform/StoreSalvage.h"

#include <algorithm>
#include <functional>
#include <set>

#include "platform/StoreCause.h"
#include "platform/StoreSchema.h"

namespace platform {

namespace {

// A column's value is valid only until its statement steps again or is finalized, so the copy is
// what lets it outlive the row.
std::shared_ptr<sqlite3_value> Keep(sqlite3_value* value) {
    return std::shared_ptr<sqlite3_value>(sqlite3_value_dup(value), sqlite3_value_free);
}

std::string Text(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its length, because the fetch may convert the value and the byte
    // count must be that of the converted text. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// Reads the rows of `table` with `columns`, handing each to `take`.
void ReadRows(sqlite3* db, const std::string& table, const std::string& columns,
              const std::function<void(sqlite3_stmt*)>& take) {
    // Rowids already handed to `take`, so that neither a page met twice nor the later lookups
    // deliver a row again.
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
        return;  // the table cannot even be found: nothing of it can be read
    }
    int rc;
    while ((rc = sqlite3_step(scan)) == SQLITE_ROW) keep(scan);
    sqlite3_finalize(scan);
    if (rc == SQLITE_DONE) return;

    // The scan met damage. Rows are numbered from 1 as they are added, so
    // looking each number up finds the rows on pages the scan never reached.
    sqlite3_stmt* probe = nullptr;
    const std::string one = all + " WHERE rowid = ?1";
    if (sqlite3_prepare_v2(db, one.c_str(), -1, &probe, nullptr) == SQLITE_OK) {
        constexpr sqlite3_int64 kBeyond = 256;
        // The bound is worked out anew each round and moves with every find: with 40 as the
        // highest rowid seen, lookups run to 296, and a row found at 290 extends them to 546. With
        // nothing seen they cover 1 to 256.
        for (sqlite3_int64 rowid = 1; rowid <= std::max(highest, sqlite3_int64{0}) + kBeyond;
             ++rowid) {
            if (seen.count(rowid) != 0) continue;
            // Also clears a failed lookup, so one rowid on a damaged page does not end the search.
            sqlite3_reset(probe);
            sqlite3_bind_int64(probe, 1, rowid);
            if (sqlite3_step(probe) == SQLITE_ROW) keep(probe);
        }
    }
    sqlite3_finalize(probe);
}

// `path` and each key above it, the topmost first.
std::vector<std::string> WithParents(const std::string& path) {
    // "A\B\C" gives "A", "A\B", "A\B\C". A leading "\" gives an empty first entry, which addKey
    // skips.
    std::vector<std::string> paths;
    for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1)) {
        paths.push_back(path.substr(0, at));
    }
    paths.push_back(path);
    return paths;
}

}  // namespace

Salvage ReadWhatCanBeRead(sqlite3* db) {
    Salvage salvage;
    ReadRows(db, "reg_key", "path",
             [&](sqlite3_stmt* row) { salvage.keys.push_back(Text(row, 1)); });
    ReadRows(db, "reg_value", "key, name, type, data", [&](sqlite3_stmt* row) {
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
        // After closing, rows may still sit in the "-wal" file, which therefore belongs to the new
        // store until it is folded in.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;", nullptr,
                          nullptr, nullptr);
    }
    // The schema script begins and commits its own transaction, so it has to run before the one
    // below starts.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);

    sqlite3_stmt* key = nullptr;
    sqlite3_stmt* value = nullptr;
    if (rc == SQLITE_OK) {
        // Siblings share parents, so the same path arrives repeatedly. Paths compare without
        // regard to case, and the spelling inserted first stays.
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
        // The value's key row may have been lost to the damage; this puts it back, so that the
        // value does not refer to a missing key.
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
        // Described before the rollback, which could replace the system error number.
        trouble = DescribeSqliteFailure(file, rc, db ? sqlite3_system_errno(db) : 0);
        if (db) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    return trouble;
}

}  // namespace platform
