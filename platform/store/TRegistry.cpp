// The keys and values that the records read and write, on the store that
// StoreOpening.cpp opens, through the statements of StoreStatements.cpp.
#include "platform/store/TRegistry.h"

#include <sqlite3.h>

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/store/StoreCause.h"
#include "platform/store/StoreSchema.h"
#include "platform/store/StoreStatements.h"

namespace platform {

using detail::ExecPatiently;
using detail::Statement;

// The result borrows the kept statement, so two results for the same `sql` must not be in use at
// once: they would share bindings and position.
Statement TRegistry::Query(const char* sql) { return detail::Prepared(db_, prepared_, sql); }

namespace {

// A key path split at "\" into names. The leading "\" (from the root) and a
// trailing "\" are not names; an empty name anywhere else makes the path
// malformed.
std::optional<std::vector<std::string>> SplitPath(std::string_view path) {
    // One "\" goes from each end: "\a\b\" becomes "a\b". A second one stays and makes an empty
    // name, so "\\a" is malformed.
    if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
    if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    std::vector<std::string> names;
    // The root or the empty path gives an empty list, which Resolve takes as the starting key
    // itself, unlike the nothing returned for a malformed path.
    if (path.empty()) return names;
    for (;;) {
        const auto at = path.find('\\');
        const auto name = path.substr(0, at);
        if (name.empty()) return std::nullopt;
        names.emplace_back(name);
        if (at == std::string_view::npos) return names;
        path.remove_prefix(at + 1);
    }
}

std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + '\\' + name;
}

// The stored letter case of a key path, or nothing when it does not exist.
// Raises nothing: a failed read counts as "not there", with `*failedRc` set
// to SQLite's code.
std::optional<std::string> FindKey(Statement find, const std::string& path, int* failedRc) {
    // `find` comes by value, so the statement is reset before the caller's next statement.
    // `*failedRc` stays untouched on success and on a plain miss; the caller has to set it to
    // SQLITE_OK first.
    if (!find.Ok()) {
        *failedRc = find.PrepareRc();
        return std::nullopt;
    }
    find.BindText(1, path);
    const int rc = find.Step();
    // Copies the bytes out while the row is still current; the reset at the end of `find` would
    // invalidate them.
    if (rc == SQLITE_ROW) return find.ColumnBytes(0);
    if (rc != SQLITE_DONE) *failedRc = rc;
    return std::nullopt;
}

}  // namespace

TRegistry::TRegistry() : TRegistry(StoreFile()) {}

TRegistry::TRegistry(std::filesystem::path storeFile) : file_(std::move(storeFile)) {}

TRegistry::~TRegistry() {
    // A connection closes only once its statements are gone.
    for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
    if (db_) sqlite3_close_v2(db_);
}

void TRegistry::SetRootKey(RootKeyHandle root) {
    root_ = root;
    current_.reset();
}

void TRegistry::CloseKey() { current_.reset(); }

std::optional<std::string> TRegistry::CurrentPath() const { return current_; }

void TRegistry::Fail(int rc) {
    trouble_ = DescribeSqliteFailure(file_, rc, db_ ? sqlite3_system_errno(db_) : 0);
}

StoreTrouble TRegistry::TroubleOr(Phrase fallback) const {
    if (trouble_) return *trouble_;
    return {file_.string(), std::move(fallback), StoreTrouble::Kind::Lasting};
}

// Finds the whole path with one lookup where it can, and walks it name by name under the write
// lock only when keys have to be created. The path is split before the store is opened, so a
// malformed one never causes an open.
std::optional<std::string> TRegistry::Resolve(const std::string& path, bool create) {
    const auto names = SplitPath(path);
    if (!names) {
        trouble_ = StoreTrouble{file_.string(), Phrase("Store", "the key path \"%1\" is malformed").With(path),
                                StoreTrouble::Kind::Value};
        return std::nullopt;
    }
    // With "Soft\Game" open, "Scores" means "Soft\Game\Scores" and "\Scores" means "Scores". With
    // no key open, both count from the root, whose path is the empty string.
    const bool fromRoot = (!path.empty() && path.front() == '\\') || !current_;
    const std::string base = fromRoot ? std::string() : *current_;
    if (!EnsureOpen()) return std::nullopt;
    // No lookup here: the root has no row of its own in reg_key, and the empty path with a key
    // open gives back that key.
    if (names->empty()) return base;

    std::string wanted = base;
    for (const auto& name : *names) wanted = Join(wanted, name);

    // Most opens find the key in place: one read, no write lock.
    int failedRc = SQLITE_OK;
    if (auto found = FindKey(Query(kFindKeySql), wanted, &failedRc)) return found;
    if (failedRc != SQLITE_OK) {
        Fail(failedRc);
        return std::nullopt;
    }
    if (!create) {
        trouble_ = StoreTrouble{file_.string(), Phrase("Store", "the key does not exist"), StoreTrouble::Kind::Value};
        return std::nullopt;
    }

    // Takes the write lock before looking again, so no other program can add one of these keys
    // between the lookup and the insert.
    if (const int rc = ExecPatiently(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) {
        Fail(rc);
        return std::nullopt;
    }
    // Starts over from the base and takes over each parent's stored case. For "A\B" with only "a"
    // stored, the first pass finds "a" and the second inserts "a\B".
    std::string stored = base;
    for (const auto& name : *names) {
        const std::string candidate = Join(stored, name);
        if (auto found = FindKey(Query(kFindKeySql), candidate, &failedRc)) {
            stored = *found;  // keep the case of the key as first created
            continue;
        }
        if (failedRc != SQLITE_OK) break;
        Statement insert = Query(kAddKeySql);
        if (!insert.Ok()) {
            failedRc = insert.PrepareRc();
            break;
        }
        insert.BindText(1, candidate);
        if (const int rc = insert.Step(); rc != SQLITE_DONE) {
            failedRc = rc;
            break;
        }
        stored = candidate;
    }
    // Each failure in the loop breaks out with `failedRc` set, so a partly created path is never
    // committed.
    if (failedRc == SQLITE_OK) failedRc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (failedRc != SQLITE_OK) {
        // Notes the cause before the rollback, which could replace the system error number that
        // Fail reads from the connection.
        Fail(failedRc);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    return stored;
}

bool TRegistry::OpenKey(const std::string& path, bool canCreate) {
    auto resolved = Resolve(path, canCreate);
    if (!resolved) return false;
    // Reached only on success, so a failed open leaves the key opened before as the current one.
    current_ = std::move(resolved);
    return true;
}

void TRegistry::CreateKey(const std::string& path) {
    // The resolved path is dropped: only its creation matters, and `current_` stays as it was.
    if (!Resolve(path, true)) {
        throw Error(Phrase("Store", "Failed to create key %1").With(path),
                    TroubleOr(Phrase("Store", "the store could not be opened")));
    }
}

std::optional<TRegistry::RawValue> TRegistry::ReadRaw(const std::string& name) {
    // With no key open, or none ever opened, nothing can be found.
    if (!current_ || !db_) return std::nullopt;
    Statement read = Query(kReadValueSql);
    if (!read.Ok()) {
        Fail(read.PrepareRc());
        throw Error(Phrase("Store", "Failed to get data for \'%1\'").With(name), *trouble_);
    }
    read.BindText(1, *current_);
    read.BindText(2, name);
    const int rc = read.Step();
    // No row means the value is missing, which is not an error; ReadString and ReadInteger each
    // decide what that means for them.
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Fail(rc);
        throw Error(Phrase("Store", "Failed to get data for \'%1\'").With(name), *trouble_);
    }

    // The column's type is asked before its value is read, because SQLite leaves the type
    // undefined after a conversion. A kind that is no integer becomes -1, which matches none of
    // the REG_ kinds.
    const std::int64_t type = sqlite3_column_type(read.get(), 0) == SQLITE_INTEGER
                                  ? sqlite3_column_int64(read.get(), 0)
                                  : -1;
    const bool text = type == REG_SZ || type == REG_EXPAND_SZ;
    switch (sqlite3_column_type(read.get(), 1)) {
        case SQLITE_BLOB:
            return RawValue{type, read.ColumnBytes(1)};
        case SQLITE_INTEGER: {
            const std::int64_t number = sqlite3_column_int64(read.get(), 1);
            // The integer 42 under a text kind reads as "42".
            if (text) return RawValue{type, std::to_string(number)};
            if (type != REG_DWORD) return RawValue{type, std::nullopt};
            // A number beyond 32 bits keeps all 8 bytes, so it reads as too long.
            const bool fits = number >= INT32_MIN && number <= INT32_MAX;
            // The unsigned copy keeps the two's complement bits for the shifts, lowest byte first:
            // 5 gives 05 00 00 00 and -1 gives four ff bytes. 4294967295 is above INT32_MAX, so it
            // yields 8 bytes and ReadInteger refuses it.
            const auto bits = static_cast<std::uint64_t>(number);
            std::string bytes;
            for (int i = 0; i < (fits ? 4 : 8); ++i) {
                bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
            }
            return RawValue{type, bytes};
        }
        case SQLITE_TEXT:
            // Under any other kind the value still counts as present but carries no data, which
            // ReadString and ReadInteger report as a wrong type.
            return RawValue{type, text ? std::optional(read.ColumnBytes(1)) : std::nullopt};
        default:  // a real: no plain meaning for either kind
            return RawValue{type, std::nullopt};
    }
}

bool TRegistry::StoreValue(const std::string& key, const std::string& name, std::uint32_t type,
                           std::string_view data) {
    // Reports failure by its result and through Fail instead of raising, so WriteRaw and the
    // repeat in WriteTogether can each raise their own error. Replacing a value updates only its
    // kind and bytes, so the name keeps the letter case of its first write.
    Statement write = Query(kWriteValueSql);
    if (!write.Ok()) {
        Fail(write.PrepareRc());
        return false;
    }
    write.BindText(1, key);
    write.BindText(2, name);
    write.BindInt(3, type);
    write.BindBlob(4, data);
    if (const int rc = write.Step(); rc != SQLITE_DONE) {
        Fail(rc);
        return false;
    }
    return true;
}

void TRegistry::WriteRaw(const std::string& name, std::uint32_t type, std::string_view data) {
    if (!current_ || !db_) {
        throw Error(Phrase("Store", "Failed to set data for \'%1\'").With(name),
                    TroubleOr(Phrase("Store", "no key of the store is open")));
    }
    // When writes are refused, the store is not touched, and the error carries the cause
    // WriteTogether noted when its BEGIN failed.
    if (refuseWrites_ || !StoreValue(*current_, name, type, data)) {
        throw Error(Phrase("Store", "Failed to set data for \'%1\'").With(name),
                    TroubleOr(Phrase("Store", "the store refused the write")));
    }
    // Only a write that succeeded is noted. Key and bytes are copied, since `writes` may open
    // another key later and `data` may view a caller's local buffer.
    if (together_) together_->push_back({*current_, name, type, std::string(data)});
}

void TRegistry::WriteTogether(const std::function<void()>& writes) {
    // Inside another WriteTogether the writes are already part of its
    // transaction; with no store open they fail one by one anyway.
    if (together_ || refuseWrites_ || !db_) {
        writes();
        return;
    }
    if (const int rc = ExecPatiently(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) {
        // Another program holds the store for longer than the wait: the first
        // write fails, as it would have on its own.
        Fail(rc);
        // `writes` still runs, so its other work happens and its first write raises. A callback
        // that writes nothing ends without an error.
        refuseWrites_ = true;
        try {
            writes();
        } catch (...) {
            // The flag is cleared on both ways out; left set, it would make this object refuse
            // every later write.
            refuseWrites_ = false;
            throw;
        }
        refuseWrites_ = false;
        return;
    }

    // From here WriteRaw collects its writes, and a nested WriteTogether sees that a transaction
    // is already running.
    together_.emplace();
    std::exception_ptr failure;
    try {
        writes();
    } catch (...) {
        // Held back instead of passed on at once, so that the writes made before the error are
        // committed first.
        failure = std::current_exception();
    }
    // Taken out and cleared before anything below can raise; otherwise later writes would go on
    // being collected, and a later WriteTogether would take itself for a nested one.
    const std::vector<DoneWrite> done = std::move(*together_);
    together_.reset();

    // A refused write undoes only itself, so the writes before it commit.
    // Some failures (a full disk, say) undo the whole transaction instead, or
    // let the commit fail: then each write is made again on its own.
    const bool inTransaction = sqlite3_get_autocommit(db_) == 0;
    const int commitRc =
        inTransaction ? sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) : SQLITE_ABORT;
    if (commitRc != SQLITE_OK) {
        // Without a commit there is no new cause to note, and the one from the failed write stays.
        if (inTransaction) Fail(commitRc);
        // A failed commit can leave the transaction open. It has to end here, or the repeated
        // writes would join it instead of each committing on its own.
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // Repeats in the original order, so the last write to a name wins again. A refusal here
        // raises at once and takes the place of an error held in `failure`.
        for (const DoneWrite& write : done) {
            if (!StoreValue(write.key, write.name, write.type, write.data)) {
                throw Error(Phrase("Store", "Failed to set data for \'%1\'").With(write.name),
                            TroubleOr(Phrase("Store", "the store refused the write")));
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
}

bool TRegistry::ValueExists(const std::string& name) {
    try {
        // A value whose data has no plain meaning still counts as existing. A failed read answers
        // false, with the cause left in LastTrouble.
        return ReadRaw(name).has_value();
    } catch (const Error&) {
        return false;
    }
}

std::string TRegistry::ReadString(const std::string& name) {
    const auto value = ReadRaw(name);
    if (!value) return std::string();
    if ((value->type != REG_SZ && value->type != REG_EXPAND_SZ) || !value->data) {
        throw Error(Phrase("Store", "Invalid data type for \'%1\'").With(name),
                    {file_.string(), Phrase("Store", "the stored value '%1' is not text").With(name), StoreTrouble::Kind::Value});
    }
    // Without a zero byte, find gives npos and substr keeps the whole text, so bytes stored
    // without the closing zero read in full.
    return value->data->substr(0, value->data->find('\0'));
}

int TRegistry::ReadInteger(const std::string& name) {
    const auto value = ReadRaw(name);
    const StoreTrouble notANumber{file_.string(), Phrase("Store", "the stored value '%1' is not a 32-bit number").With(name),
                                  StoreTrouble::Kind::Value};
    if (!value) {
        throw Error(Phrase("Store", "Failed to get data for \'%1\'").With(name),
                    {file_.string(), Phrase("Store", "the value '%1' is missing").With(name),
                     StoreTrouble::Kind::Value});
    }
    if (!value->data) throw Error(Phrase("Store", "Invalid data type for \'%1\'").With(name), notANumber);
    const std::string& data = *value->data;
    // The length is tested before the kind, which decides the message: a REG_SZ "hello" with its
    // zero byte has 6 bytes and raises "Failed to get data", while "ab" has 3 and raises "Invalid
    // data type".
    if (data.size() > 4) throw Error(Phrase("Store", "Failed to get data for \'%1\'").With(name), notANumber);
    if (value->type != REG_DWORD) throw Error(Phrase("Store", "Invalid data type for \'%1\'").With(name), notANumber);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The cast to unsigned char prevents sign extension: a byte ff would otherwise set all
        // higher bits too. The two bytes 01 02 give 0x0201, which is 513; no bytes at all give 0.
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

bool TRegistry::ReadBool(const std::string& name) { return ReadInteger(name) != 0; }

void TRegistry::WriteString(const std::string& name, const std::string& text) {
    std::string data = text;
    // The zero byte belongs to the stored form, so even an empty text takes one byte. Text holding
    // a zero byte itself is stored whole but read back only up to it.
    data.push_back('\0');
    WriteRaw(name, REG_SZ, data);
}

void TRegistry::WriteInteger(const std::string& name, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first whatever the machine's own order, matching the loop in ReadInteger: 258 is
    // stored as 02 01 00 00.
    const char data[4] = {static_cast<char>(bits & 0xff), static_cast<char>((bits >> 8) & 0xff),
                          static_cast<char>((bits >> 16) & 0xff),
                          static_cast<char>((bits >> 24) & 0xff)};
    // The length is given explicitly because the bytes may contain zeros, at which a plain C
    // string would end.
    WriteRaw(name, REG_DWORD, std::string_view(data, 4));
}

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

}  // namespace platform
