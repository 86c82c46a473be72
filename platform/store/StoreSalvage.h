#pragma once
// Reading what can still be read from a damaged store, and putting it into a
// fresh one.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Error.h"

namespace platform {

struct SalvagedValue {
    std::string key;
    std::string name;
    // As stored, whatever their kind: copied over unchanged.
    std::shared_ptr<sqlite3_value> type;
    std::shared_ptr<sqlite3_value> data;
};

struct Salvage {
    std::vector<std::string> keys;
    std::vector<SalvagedValue> values;
};

// Every key and value of the open store `db` that can still be read. Each
// table is scanned whole; where the scan stops at damage, the rows are then
// looked up one by one, so that rows beyond a damaged page are found too.
// A damaged table layout hides no row: SQLite reads what it can of the
// layout (writable_schema), and a table it still cannot read is read from a
// copy of the pages in memory whose layout is written anew. Sets
// writable_schema on `db`, which is to be closed afterwards; writes nothing
// into the file.
Salvage ReadWhatCanBeRead(sqlite3* db);

// Makes a new store at `file`, which must not exist, holding `salvage` and
// the keys above each of its values. Nothing when it went through, else why
// not.
std::optional<StoreTrouble> WriteSalvage(const std::filesystem::path& file, const Salvage& salvage);

}  // namespace platform
