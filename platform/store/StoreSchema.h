#pragma once
// The two tables of a store file: the keys by path, and the values of each
// key with their kind and bytes.

namespace platform {

inline constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS reg_key (path TEXT PRIMARY KEY COLLATE NOCASE);"
    "CREATE TABLE IF NOT EXISTS reg_value ("
    "  key  TEXT NOT NULL COLLATE NOCASE REFERENCES reg_key(path),"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  PRIMARY KEY (key, name));"
    "COMMIT;";

// The statements that every use of the store relies on. The start-up check
// prepares each of them: a store whose tables SQLite reads but these cannot
// use is damaged, however sound its pages.
inline constexpr const char* kFindKeySql = "SELECT path FROM reg_key WHERE path = ?1";
inline constexpr const char* kAddKeySql = "INSERT INTO reg_key (path) VALUES (?1)";
inline constexpr const char* kReadValueSql =
    "SELECT type, data FROM reg_value WHERE key = ?1 AND name = ?2";
// The key column refers to reg_key, so a value cannot outlive its key.
inline constexpr const char* kWriteValueSql =
    "INSERT INTO reg_value (key, name, type, data) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (key, name) DO UPDATE SET type = excluded.type, data = excluded.data";
inline constexpr const char* kStoreStatements[] = {kFindKeySql, kAddKeySql, kReadValueSql,
                                                   kWriteValueSql};

// How long an operation waits for another program that holds the store.
inline constexpr int kBusyTimeoutMs = 2000;

}  // namespace platform
