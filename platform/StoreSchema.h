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

// How long an operation waits for another program that holds the store.
inline constexpr int kBusyTimeoutMs = 2000;

}  // namespace platform
