#pragma once
// The stores the campaign starts from and the damage it does to them, all
// drawn from one seeded generator so that every run tries the same cases.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace campaign {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline void Exec(sqlite3* db, const std::string& sql) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// The files of one store as they lie on disk: the file and its companions.
struct StoreFiles {
    std::string db;
    std::optional<std::string> wal;
    std::optional<std::string> shm;
    std::optional<std::string> journal;

    void Put(const fs::path& file) const {
        fs::create_directories(file.parent_path());
        WriteBytes(file, db);
        if (wal) WriteBytes(file.string() + "-wal", *wal);
        if (shm) WriteBytes(file.string() + "-shm", *shm);
        if (journal) WriteBytes(file.string() + "-journal", *journal);
    }
};

// A value as stored: the key, the name, and the kind and bytes as hex.
using ValueKey = std::pair<std::string, std::string>;
using Values = std::map<ValueKey, std::string>;

constexpr const char* kSettingsKey = "Software\\Korvane-Hub\\Tarnhollow\\Settings";
inline const char* const kLevels[] = {"Novice", "Skilled", "Professional", "Godlike"};

// What a store as the program leaves it holds: the seven keys, six settings
// and four full tables. Made with plain SQL in the program's layout.
inline void FillStore(sqlite3* db, bool wal) {
    Exec(db, std::string("PRAGMA journal_mode = ") + (wal ? "WAL" : "DELETE"));
    Exec(db,
         "CREATE TABLE reg_key (path TEXT PRIMARY KEY COLLATE NOCASE);"
         "CREATE TABLE reg_value (key TEXT NOT NULL COLLATE NOCASE REFERENCES reg_key(path),"
         " name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL,"
         " PRIMARY KEY (key, name));");
    Exec(db, "BEGIN");
    for (const char* key : {"Software", "Software\\Korvane-Hub", "Software\\Korvane-Hub\\Tarnhollow"}) {
        Exec(db, std::string("INSERT INTO reg_key VALUES ('") + key + "')");
    }
    for (const char* level : kLevels) {
        const std::string key = std::string("Software\\Korvane-Hub\\Tarnhollow\\") + level;
        Exec(db, "INSERT INTO reg_key VALUES ('" + key + "')");
        for (int place = 1; place <= 5; ++place) {
            const std::string p = std::to_string(place);
            Exec(db, "INSERT INTO reg_value VALUES ('" + key + "', 'p" + p + "n', 1, CAST('" +
                         level + "Player" + p + "' AS BLOB) || X'00')");
            Exec(db, "INSERT INTO reg_value VALUES ('" + key + "', 'p" + p + "s', 1, CAST('" +
                         std::to_string(place * 11) + "' AS BLOB) || X'00')");
        }
    }
    Exec(db, std::string("INSERT INTO reg_key VALUES ('") + kSettingsKey + "')");
    const std::string settings = std::string("INSERT INTO reg_value VALUES ('") + kSettingsKey + "', ";
    Exec(db, settings + "'FLeft', 4, X'25000000')");
    Exec(db, settings + "'FTop', 4, X'2D000000')");
    Exec(db, settings + "'LastGame', 1, X'4E6F7669636500')");
    Exec(db, settings + "'Clearing', 4, X'00000000')");
    Exec(db, settings + "'Mark', 4, X'01000000')");
    Exec(db, settings + "'FlagProtection', 4, X'00000000')");
    Exec(db, "COMMIT");
}

// The good store, made in `scratch`: WAL or rollback mode, folded to one
// file; with `pending`, a further write left in the log (or, in rollback
// mode, a transaction cut off by a crash, its journal hot).
inline StoreFiles GoodStore(const fs::path& scratch, bool wal, bool pending) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path file = scratch / "store";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    FillStore(db, wal);
    sqlite3_close(db);  // the last connection folds the log
    StoreFiles files;
    if (!pending) {
        files.db = ReadBytes(file);
        return files;
    }
    sqlite3_open(file.c_str(), &db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Exec(db, "PRAGMA cache_size = 1");  // changed pages reach the file before the commit
    Exec(db, "BEGIN");
    Exec(db, std::string("UPDATE reg_value SET data = X'4E6F7600' WHERE name = 'p1n'"));
    Exec(db, "INSERT INTO reg_value SELECT key, name || 'x', type, randomblob(300) FROM reg_value");
    if (wal) Exec(db, "COMMIT");
    // Copied as a crash would leave them: the rollback transaction still open.
    files.db = ReadBytes(file);
    if (fs::exists(file.string() + "-wal")) files.wal = ReadBytes(file.string() + "-wal");
    if (fs::exists(file.string() + "-journal")) files.journal = ReadBytes(file.string() + "-journal");
    sqlite3_close(db);
    return files;
}

// Every value the store in `file` still gives up, by a scan of the table or
// else by a lookup of each name in `wanted`. Writes nothing into the store.
inline Values Readable(const fs::path& file, const std::vector<ValueKey>& wanted) {
    Values found;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return found;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Found through the index or by a scan, a row counts only when the row
    // itself still holds the key and name asked for: an index may point at a
    // row that damage has renamed.
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT key = ?2 AND name = ?3, type || ':' || hex(data) "
                       "FROM reg_value NOT INDEXED WHERE rowid = ?1",
                       -1, &row, nullptr);
    for (const char* sql : {"SELECT rowid FROM reg_value NOT INDEXED WHERE key = ?1 AND name = ?2",
                            "SELECT rowid FROM reg_value WHERE key = ?1 AND name = ?2"}) {
        sqlite3_stmt* stmt = nullptr;
        if (row == nullptr || sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) break;
        for (const ValueKey& value : wanted) {
            if (found.count(value) != 0) continue;
            sqlite3_reset(stmt);
            sqlite3_bind_text(stmt, 1, value.first.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, value.second.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) != SQLITE_ROW) continue;
            sqlite3_reset(row);
            sqlite3_bind_int64(row, 1, sqlite3_column_int64(stmt, 0));
            sqlite3_bind_text(row, 2, value.first.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(row, 3, value.second.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(row) == SQLITE_ROW && sqlite3_column_int(row, 0) == 1) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                found[value] = text ? text : "";
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_finalize(row);
    sqlite3_close(db);
    return found;
}

// The names of every value of the good store.
inline std::vector<ValueKey> AllValues() {
    std::vector<ValueKey> all;
    for (const char* level : kLevels) {
        for (int place = 1; place <= 5; ++place) {
            for (const char* kind : {"n", "s"}) {
                all.emplace_back(std::string("Software\\Korvane-Hub\\Tarnhollow\\") + level,
                                 "p" + std::to_string(place) + kind);
            }
        }
    }
    for (const char* name : {"FLeft", "FTop", "LastGame", "Clearing", "Mark", "FlagProtection"}) {
        all.emplace_back(kSettingsKey, name);
    }
    return all;
}

// One damaged store: what was done, and the files.
struct DamageCase {
    std::string what;
    StoreFiles files;
};

// The kinds of damage, each made from the seeded generator.
class DamageMaker {
public:
    DamageMaker(const fs::path& scratch, std::uint32_t seed)
        : random_(seed),
          walStore_(GoodStore(scratch / "wal", true, false)),
          rollbackStore_(GoodStore(scratch / "rollback", false, false)),
          pendingWal_(GoodStore(scratch / "pending-wal", true, true)),
          hotJournal_(GoodStore(scratch / "hot", false, true)),
          foreignWal_(GoodStore(scratch / "foreign", true, true)) {}

    static constexpr int kKinds = 12;

    DamageCase Make(int kind) {
        StoreFiles files = walStore_;
        std::string& db = files.db;
        const std::size_t pages = db.size() / 4096;
        switch (kind) {
            case 0: {
                const std::size_t at = Pick(100);
                db[at] = static_cast<char>(db[at] ^ (1 + Pick(255)));
                return {"header byte " + std::to_string(at) + " changed", files};
            }
            case 1: {
                const std::size_t at = 100 + Pick(3996);
                db[at] = static_cast<char>(db[at] ^ (1 + Pick(255)));
                return {"page 1 byte " + std::to_string(at) + " changed", files};
            }
            case 2: {
                const std::size_t page = 1 + Pick(pages - 1);
                for (int n = 0; n < 4; ++n) {
                    const std::size_t at = page * 4096 + Pick(64);  // the page's header and cell pointers
                    db[at] = static_cast<char>(db[at] ^ (1 + Pick(255)));
                }
                return {"b-tree page " + std::to_string(page + 1) + " header changed", files};
            }
            case 3: {
                const std::size_t at = 4096 + Pick(db.size() - 4096);
                db[at] = static_cast<char>(db[at] ^ (1 + Pick(255)));
                return {"byte " + std::to_string(at) + " changed", files};
            }
            case 4: {
                const std::size_t size = Pick(db.size());
                db.resize(size);
                return {"cut to " + std::to_string(size) + " bytes", files};
            }
            case 5: {
                const std::size_t page = Pick(pages);
                std::fill(db.begin() + static_cast<long>(page * 4096),
                          db.begin() + static_cast<long>((page + 1) * 4096), '\0');
                return {"page " + std::to_string(page + 1) + " zero-filled", files};
            }
            case 6: {
                files = pendingWal_;
                std::string& wal = *files.wal;
                for (int n = 0; n < 3; ++n) {
                    const std::size_t at = Pick(wal.size());
                    wal[at] = static_cast<char>(wal[at] ^ (1 + Pick(255)));
                }
                return {"log with changed bytes", files};
            }
            case 7: {
                files = pendingWal_;
                files.wal->resize(Pick(files.wal->size()));
                return {"log cut to " + std::to_string(files.wal->size()) + " bytes", files};
            }
            case 8: {
                files.wal = foreignWal_.wal;
                files.shm = RandomBytes(32768);
                return {"another store's log and a random index", files};
            }
            case 9: {
                files = hotJournal_;
                if (Pick(2) == 0) {
                    std::string& journal = *files.journal;
                    const std::size_t at = Pick(journal.size());
                    journal[at] = static_cast<char>(journal[at] ^ (1 + Pick(255)));
                    return {"hot journal with byte " + std::to_string(at) + " changed", files};
                }
                return {"hot journal of a cut-off write", files};
            }
            case 10: {
                files = rollbackStore_;
                files.journal = RandomBytes(512 + Pick(8192));
                return {"stale journal of random bytes", files};
            }
            default: {
                files.db = Pick(2) == 0 ? RandomBytes(Pick(20000))
                                        : std::string("[Settings]\nFLeft=37\nLastGame=Novice\n");
                return {"not a database", files};
            }
        }
    }

    // The good store with one byte of the table layout text on page 1
    // changed: the first `from` there reads `to`, which differs from it in
    // one byte. Nothing when page 1 holds no `from`.
    std::optional<DamageCase> SchemaText(const std::string& what, const std::string& from,
                                         const std::string& to) const {
        StoreFiles files = walStore_;
        const std::size_t at = files.db.substr(0, 4096).find(from);
        if (at == std::string::npos || from.size() != to.size()) return std::nullopt;
        files.db.replace(at, to.size(), to);
        return DamageCase{what + " (" + from + " reads " + to + ")", files};
    }

private:
    std::size_t Pick(std::size_t below) {
        if (below == 0) return 0;
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random_);
    }
    std::string RandomBytes(std::size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(Pick(256));
        return bytes;
    }

    std::mt19937 random_;
    StoreFiles walStore_;
    StoreFiles rollbackStore_;
    StoreFiles pendingWal_;
    StoreFiles hotJournal_;
    StoreFiles foreignWal_;
};

}  // namespace campaign
