#pragma once
// The hierarchical key-value store that keeps settings and best times between
// runs, held in one SQLite file per user.
//
// Keys are paths of names joined by "\"; a path starting with "\" counts from
// the root key, any other from the key that is open. Key and value names
// compare without regard to letter case. A value has a kind (REG_SZ text,
// REG_DWORD 32-bit number, or any other kind number, kept as it is) and raw
// bytes: text as its bytes plus one zero byte, a number as 4 bytes
// little-endian.
//
// One object serves one handler: create it, open a key, read or write, and let
// the destructor close the store, also when an error leaves the handler. The
// store is opened at the first operation that needs it, never in the
// constructor, so creating the object cannot fail.
//
// Every error raised names the store's file and the cause in plain words
// (Error::Trouble); when OpenKey returns false, LastTrouble tells why.
//
// The first open of a run checks the file (CheckStoreOnce): a damaged store is
// set aside and a fresh one takes its place. While the program runs the
// store's write-ahead log lies beside the file; FoldLog at the program's end
// folds it back in, so that at rest the store is one file.
//
// Two programs may use the same store at once. Every write is its own
// transaction, unless made inside WriteTogether, committed through SQLite's
// write-ahead log: a program killed at any moment leaves an intact store that
// holds every write that returned (every WriteTogether that returned). A
// store held busy by another program is waited for, up to two seconds, before
// the operation counts as failed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

namespace detail {
class Statement;
}

// The value kinds as the registry numbers them.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

// Root keys. Only the machine-wide root exists here; it is the default.
enum class RootKeyHandle : std::uint32_t { LocalMachine = 0x80000002u };
inline constexpr RootKeyHandle HKEY_LOCAL_MACHINE = RootKeyHandle::LocalMachine;

class TRegistry {
public:
    // The store at StoreFile().
    TRegistry();
    // The store in `storeFile`; its folder is created when missing.
    explicit TRegistry(std::filesystem::path storeFile);
    ~TRegistry();

    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Choosing the root closes the open key.
    void SetRootKey(RootKeyHandle root);
    RootKeyHandle RootKey() const { return root_; }

    // Opens `path`, with `canCreate` creating it and any missing parent first.
    // On success the key becomes the open key. Returns false, and raises
    // nothing, when the key is missing (and may not be created), the path is
    // malformed ("a\\b", a name with an empty part), or the store cannot be
    // opened or written.
    bool OpenKey(const std::string& path, bool canCreate);

    // Creates `path` (and missing parents) below the open key, or below the
    // root when no key is open or `path` starts with "\"; the open key stays
    // as it was. Failure raises Error "Failed to create key <path>".
    void CreateKey(const std::string& path);

    void CloseKey();

    // The open key's path below the root without a leading "\" as stored
    // (the letter case of its first creation); empty for the root itself.
    // Nothing when no key is open.
    std::optional<std::string> CurrentPath() const;

    // True when the open key holds a value of that name, of any kind.
    bool ValueExists(const std::string& name);

    // A value edited by hand may hold an SQL integer, text or real instead
    // of bytes. It is read by its plain meaning where it has one: an integer
    // of a REG_DWORD as that number, a text of a REG_SZ as that text, an
    // integer of a REG_SZ as its decimal text. Anything else (a text or real
    // in a REG_DWORD, a real in a REG_SZ, a kind that is no whole number)
    // counts as a value of the wrong kind.

    // The text up to its first zero byte; the empty text when the value is
    // missing. A value of a kind other than REG_SZ or REG_EXPAND_SZ raises
    // "Invalid data type for '<name>'"; a store that cannot be read raises
    // "Failed to get data for '<name>'".
    std::string ReadString(const std::string& name);

    // The number of a REG_DWORD value. A missing value, or one of more than
    // 4 bytes (an integer beyond 32 bits), raises "Failed to get data for
    // '<name>'"; another kind of at most 4 bytes raises "Invalid data type
    // for '<name>'". A REG_DWORD of fewer than 4 bytes reads with the missing
    // high bytes as zero.
    int ReadInteger(const std::string& name);

    // ReadInteger(name) != 0.
    bool ReadBool(const std::string& name);

    // Store text as REG_SZ, a number as REG_DWORD, a flag as REG_DWORD 1 or 0.
    // Failure (no open key, store not writable or busy too long) raises
    // "Failed to set data for '<name>'".
    void WriteString(const std::string& name, const std::string& text);
    void WriteInteger(const std::string& name, int value);
    void WriteBool(const std::string& name, bool value);

    // Runs `writes`, calls of the Write operations above, as one transaction:
    // another program sees all of them or none, and two programs writing the
    // same values at once never leave a mix of both. A write that raises
    // still keeps the writes before it, as single writes would: those are
    // committed, and the error goes on. Should the commit itself fail, the
    // writes are made again one by one, so the store keeps those it takes
    // and the first it refuses raises. When the store cannot be held for
    // writing (busy too long), the first write raises "Failed to set data".
    void WriteTogether(const std::function<void()>& writes);

    // Why the latest operation that failed did so; nothing before any failed.
    const std::optional<StoreTrouble>& LastTrouble() const { return trouble_; }

    // The file that the default constructor uses: the override when one is
    // set, else $XDG_CONFIG_HOME/tarnhollow/registry.sqlite3, falling back to
    // $HOME/.config when XDG_CONFIG_HOME is unset, empty or relative.
    static std::filesystem::path StoreFile();
    // Points every default-constructed object at another file (tests);
    // nothing restores the default.
    static void OverrideStoreFile(std::optional<std::filesystem::path> file);

    // At the program's start: opens the store at StoreFile() on a thread of
    // its own, so that the first handler to open it finds it open, or knows
    // why it cannot be, instead of waiting for that. Notices that the open
    // raises are told by that handler.
    static void OpenAhead();

    // At the program's end: folds the log of the store at StoreFile() back
    // into the file and removes the log files, unless another program still
    // uses the store or this run found the file damaged.
    static void FoldLog();

private:
    struct RawValue {
        // The kind; -1 when the stored kind is no whole number.
        std::int64_t type;
        // The bytes the stored data stands for; nothing when it has no plain
        // meaning for its kind (a text or real where a number belongs).
        std::optional<std::string> data;
    };

    bool EnsureOpen();
    // A statement of the open store, prepared once for this object: each
    // handler asks the same few questions many times over, and preparing a
    // statement costs more than running it. `sql` must outlive the object
    // (a literal).
    detail::Statement Query(const char* sql);
    // Notes why SQLite failed with `rc` (an extended result code).
    void Fail(int rc);
    // The trouble noted last, or `fallback` as the cause.
    StoreTrouble TroubleOr(Phrase fallback) const;
    // The stored path of `path` resolved against the open key, creating the
    // missing keys when `create`; nothing on failure.
    std::optional<std::string> Resolve(const std::string& path, bool create);
    // Reads a value of the open key. Nothing when it is missing; raises
    // "Failed to get data" when the store cannot be read.
    std::optional<RawValue> ReadRaw(const std::string& name);
    void WriteRaw(const std::string& name, std::uint32_t type, std::string_view data);
    // One insert or replace of a value; false when the store refuses it.
    bool StoreValue(const std::string& key, const std::string& name, std::uint32_t type,
                    std::string_view data);

    // A write made inside WriteTogether, kept to be made again should the
    // commit fail.
    struct DoneWrite {
        std::string key;
        std::string name;
        std::uint32_t type;
        std::string data;
    };

    std::filesystem::path file_;
    RootKeyHandle root_ = HKEY_LOCAL_MACHINE;
    sqlite3* db_ = nullptr;
    bool openFailed_ = false;
    std::optional<std::string> current_;
    std::vector<std::pair<const char*, sqlite3_stmt*>> prepared_;
    std::optional<StoreTrouble> trouble_;
    // While WriteTogether runs: the writes made so far in its transaction.
    std::optional<std::vector<DoneWrite>> together_;
    // While WriteTogether runs without a transaction: every write fails.
    bool refuseWrites_ = false;
};

}  // namespace platform
