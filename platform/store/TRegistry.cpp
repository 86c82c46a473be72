#include "platform/store/TRegistry.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/store/StoreCause.h"
#include "platform/store/StoreCheck.h"
#include "platform/store/StoreFold.h"
#include "platform/store/StoreSchema.h"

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

}  // namespace detail

using detail::Statement;

namespace {


std::optional<std::filesystem::path>& StoreFileOverride() {
    static std::optional<std::filesystem::path> file;
    return file;
}


bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs `sql`, retrying while another program holds the store. SQLite's own
// busy handler covers most waits, but a few steps (changing the journal mode,
// a transaction that would deadlock) report busy at once.
int ExecPatiently(sqlite3* db, const char* sql) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (;;) {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return rc;
        if (!IsBusy(rc) || std::chrono::steady_clock::now() >= deadline) return rc;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Creates each missing folder of `dir` with mode 0700: the store holds
// nothing that other users need to see. On failure, errno tells why.
bool MakeFolders(const std::filesystem::path& dir) {
    if (dir.empty()) return true;
    std::filesystem::path sofar;
    for (const auto& part : dir) {
        sofar /= part;
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// A key path split at "\" into names. The leading "\" (from the root) and a
// trailing "\" are not names; an empty name anywhere else makes the path
// malformed.
std::optional<std::vector<std::string>> SplitPath(std::string_view path) {
    if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
    if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    std::vector<std::string> names;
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
    if (!find.Ok()) {
        *failedRc = find.PrepareRc();
        return std::nullopt;
    }
    find.BindText(1, path);
    const int rc = find.Step();
    if (rc == SQLITE_ROW) return find.ColumnBytes(0);
    if (rc != SQLITE_DONE) *failedRc = rc;
    return std::nullopt;
}

bool SchemaPresent(sqlite3* db, int* failedRc) {
    Statement count(db,
                    "SELECT count(*) FROM sqlite_schema "
                    "WHERE type = 'table' AND name IN ('reg_key', 'reg_value')");
    if (!count.Ok()) {
        *failedRc = count.PrepareRc();
        return false;
    }
    const int rc = count.Step();
    if (rc != SQLITE_ROW) {
        *failedRc = rc;
        return false;
    }
    return sqlite3_column_int(count.get(), 0) == 2;
}

}  // namespace

TRegistry::TRegistry() : TRegistry(StoreFile()) {}

TRegistry::TRegistry(std::filesystem::path storeFile) : file_(std::move(storeFile)) {}

TRegistry::~TRegistry() {
    // A connection closes only once its statements are gone.
    for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
    if (db_) sqlite3_close_v2(db_);
}

Statement TRegistry::Query(const char* sql) {
    for (const auto& [known, statement] : prepared_) {
        if (known == sql) return Statement(statement, SQLITE_OK);
    }
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return Statement(nullptr, rc);
    }
    prepared_.emplace_back(sql, statement);
    return Statement(statement, SQLITE_OK);
}

std::filesystem::path TRegistry::StoreFile() {
    if (StoreFileOverride()) return *StoreFileOverride();
    std::filesystem::path config;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') {
        config = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = ::getpwuid(::getuid());
            home = user ? user->pw_dir : "";
        }
        config = std::filesystem::path(home) / ".config";
    }
    return config / "tarnhollow" / "registry.sqlite3";
}

void TRegistry::OverrideStoreFile(std::optional<std::filesystem::path> file) {
    StoreFileOverride() = std::move(file);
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

namespace {

// A store opened, ready for a handler's reads and writes, or why it is not.
struct OpenedStore {
    sqlite3* db = nullptr;
    std::optional<StoreTrouble> trouble;
    // Notices the opening raised on another thread, still to be told.
    std::vector<StoreNotice> notices;
};

// The first open of a run checks the file and sets a damaged one aside;
// every open then asks for the settings a handler's work relies on.
OpenedStore OpenStore(const std::filesystem::path& file) {
    OpenedStore opened;
    if (!MakeFolders(file.parent_path())) {
        opened.trouble = DescribeSystemFailure(file.parent_path(), errno);
        return opened;
    }
    if (auto trouble = PathTrouble(file)) {
        opened.trouble = std::move(trouble);
        return opened;
    }
    sqlite3* db = nullptr;
    if (auto trouble = CheckStoreOnce(file, &db)) {
        opened.trouble = std::move(trouble);
        return opened;
    }
    int rc = SQLITE_OK;
    if (db == nullptr) {
        rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    if (rc != SQLITE_OK) {
        opened.trouble = DescribeSqliteFailure(file, db ? sqlite3_extended_errcode(db) : rc,
                                               db ? sqlite3_system_errno(db) : 0);
        sqlite3_close_v2(db);
        return opened;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Each handler opens and closes the store once; copying the log back into
    // the file at every close would cost three disk flushes each time. The
    // log stays beside the file while the program runs, and the program's
    // end folds it in (FoldStoreLog).
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Every open asks for full access: a store that can only be read is as
    // good as none.
    if (sqlite3_db_readonly(db, "main") != 0) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) rc = ExecPatiently(db, "PRAGMA foreign_keys = ON");
    // With the write-ahead log, NORMAL keeps every committed write through a
    // crash of the program; only a power cut may lose the latest ones. Set
    // before the switch to the log, it also spares that switch a flush.
    if (rc == SQLITE_OK) rc = ExecPatiently(db, "PRAGMA synchronous = NORMAL");
    if (rc == SQLITE_OK) {
        // The journal mode lives in the file; set it only when it is not yet
        // WAL, as changing it needs the store to itself.
        std::string current;
        {
            Statement mode(db, "PRAGMA journal_mode");
            if (!mode.Ok()) {
                rc = mode.PrepareRc();
            } else if (const int step = mode.Step(); step == SQLITE_ROW) {
                current = mode.ColumnBytes(0);
            } else {
                rc = step;
            }
        }  // the statement must end before the mode can change
        if (rc == SQLITE_OK && current != "wal") rc = ExecPatiently(db, "PRAGMA journal_mode = WAL");
    }
    if (rc == SQLITE_OK) {
        int failedRc = SQLITE_OK;
        if (!SchemaPresent(db, &failedRc) && failedRc == SQLITE_OK) {
            rc = ExecPatiently(db, kCreateSchema);
            if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        if (failedRc != SQLITE_OK) rc = failedRc;
    }
    if (rc != SQLITE_OK) {
        opened.trouble = DescribeSqliteFailure(file, rc, sqlite3_system_errno(db));
        sqlite3_close_v2(db);
        return opened;
    }
    opened.db = db;
    return opened;
}

// The store opened on a thread of its own while the program sets up its
// windows, waiting for the first handler that asks for that file.
class OpenedAhead {
public:
    ~OpenedAhead() { Discard(); }

    void Start(std::filesystem::path file) {
        std::lock_guard lock(mutex_);
        if (result_.valid()) return;
        file_ = std::move(file);
        try {
            result_ = std::async(std::launch::async, [file = file_] {
                // Whoever takes the store tells what the check found.
                std::vector<StoreNotice> held;
                HoldStoreNotices(&held);
                OpenedStore opened = OpenStore(file);
                HoldStoreNotices(nullptr);
                opened.notices = std::move(held);
                return opened;
            });
        } catch (const std::system_error&) {
            // No thread to be had: the first handler opens the store itself.
        }
    }

    // The store opened ahead for `file`, once; nothing when there is none.
    std::optional<OpenedStore> Take(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        if (!result_.valid() || file != file_) return std::nullopt;
        return result_.get();
    }

    // A store opened ahead that no handler took is closed unused. Its
    // notices go to standard error: the windows may be gone by now.
    void Discard() {
        std::lock_guard lock(mutex_);
        if (!result_.valid()) return;
        OpenedStore unused = result_.get();
        if (unused.db) sqlite3_close_v2(unused.db);
        for (const auto& notice : unused.notices) PrintStoreNotice(notice);
    }

private:
    std::mutex mutex_;
    std::filesystem::path file_;
    std::future<OpenedStore> result_;
};

OpenedAhead& StoreOpenedAhead() {
    static OpenedAhead ahead;
    return ahead;
}

}  // namespace

bool TRegistry::EnsureOpen() {
    if (db_) return true;
    if (openFailed_) return false;
    openFailed_ = true;

    std::optional<OpenedStore> ahead = StoreOpenedAhead().Take(file_);
    OpenedStore opened = ahead ? std::move(*ahead) : OpenStore(file_);
    TellStoreNotices(opened.notices);
    if (!opened.db) {
        trouble_ = std::move(opened.trouble);
        return false;
    }
    db_ = opened.db;
    openFailed_ = false;
    return true;
}

void TRegistry::OpenAhead() { StoreOpenedAhead().Start(StoreFile()); }

std::optional<std::string> TRegistry::Resolve(const std::string& path, bool create) {
    const auto names = SplitPath(path);
    if (!names) {
        trouble_ = StoreTrouble{file_.string(), Phrase("Store", "the key path \"%1\" is malformed").With(path),
                                StoreTrouble::Kind::Value};
        return std::nullopt;
    }
    const bool fromRoot = (!path.empty() && path.front() == '\\') || !current_;
    const std::string base = fromRoot ? std::string() : *current_;
    if (!EnsureOpen()) return std::nullopt;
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

    if (const int rc = ExecPatiently(db_, "BEGIN IMMEDIATE"); rc != SQLITE_OK) {
        Fail(rc);
        return std::nullopt;
    }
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
    if (failedRc == SQLITE_OK) failedRc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (failedRc != SQLITE_OK) {
        Fail(failedRc);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    return stored;
}

bool TRegistry::OpenKey(const std::string& path, bool canCreate) {
    auto resolved = Resolve(path, canCreate);
    if (!resolved) return false;
    current_ = std::move(resolved);
    return true;
}

void TRegistry::CreateKey(const std::string& path) {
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
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Fail(rc);
        throw Error(Phrase("Store", "Failed to get data for \'%1\'").With(name), *trouble_);
    }

    const std::int64_t type = sqlite3_column_type(read.get(), 0) == SQLITE_INTEGER
                                  ? sqlite3_column_int64(read.get(), 0)
                                  : -1;
    const bool text = type == REG_SZ || type == REG_EXPAND_SZ;
    switch (sqlite3_column_type(read.get(), 1)) {
        case SQLITE_BLOB:
            return RawValue{type, read.ColumnBytes(1)};
        case SQLITE_INTEGER: {
            const std::int64_t number = sqlite3_column_int64(read.get(), 1);
            if (text) return RawValue{type, std::to_string(number)};
            if (type != REG_DWORD) return RawValue{type, std::nullopt};
            // A number beyond 32 bits keeps all 8 bytes, so it reads as too long.
            const bool fits = number >= INT32_MIN && number <= INT32_MAX;
            const auto bits = static_cast<std::uint64_t>(number);
            std::string bytes;
            for (int i = 0; i < (fits ? 4 : 8); ++i) {
                bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
            }
            return RawValue{type, bytes};
        }
        case SQLITE_TEXT:
            return RawValue{type, text ? std::optional(read.ColumnBytes(1)) : std::nullopt};
        default:  // a real: no plain meaning for either kind
            return RawValue{type, std::nullopt};
    }
}

bool TRegistry::StoreValue(const std::string& key, const std::string& name, std::uint32_t type,
                           std::string_view data) {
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
    if (refuseWrites_ || !StoreValue(*current_, name, type, data)) {
        throw Error(Phrase("Store", "Failed to set data for \'%1\'").With(name),
                    TroubleOr(Phrase("Store", "the store refused the write")));
    }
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
        refuseWrites_ = true;
        try {
            writes();
        } catch (...) {
            refuseWrites_ = false;
            throw;
        }
        refuseWrites_ = false;
        return;
    }

    together_.emplace();
    std::exception_ptr failure;
    try {
        writes();
    } catch (...) {
        failure = std::current_exception();
    }
    const std::vector<DoneWrite> done = std::move(*together_);
    together_.reset();

    // A refused write undoes only itself, so the writes before it commit.
    // Some failures (a full disk, say) undo the whole transaction instead, or
    // let the commit fail: then each write is made again on its own.
    const bool inTransaction = sqlite3_get_autocommit(db_) == 0;
    const int commitRc =
        inTransaction ? sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) : SQLITE_ABORT;
    if (commitRc != SQLITE_OK) {
        if (inTransaction) Fail(commitRc);
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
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
    if (data.size() > 4) throw Error(Phrase("Store", "Failed to get data for \'%1\'").With(name), notANumber);
    if (value->type != REG_DWORD) throw Error(Phrase("Store", "Invalid data type for \'%1\'").With(name), notANumber);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

bool TRegistry::ReadBool(const std::string& name) { return ReadInteger(name) != 0; }

void TRegistry::WriteString(const std::string& name, const std::string& text) {
    std::string data = text;
    data.push_back('\0');
    WriteRaw(name, REG_SZ, data);
}

void TRegistry::WriteInteger(const std::string& name, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const char data[4] = {static_cast<char>(bits & 0xff), static_cast<char>((bits >> 8) & 0xff),
                          static_cast<char>((bits >> 16) & 0xff),
                          static_cast<char>((bits >> 24) & 0xff)};
    WriteRaw(name, REG_DWORD, std::string_view(data, 4));
}

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::FoldLog() {
    StoreOpenedAhead().Discard();
    FoldStoreLog(StoreFile());
}

}  // namespace platform
