// Opening and creating keys, where the store lives, and stores that cannot
// be used.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/Error.h"
#include "platform/store/TRegistry.h"
#include "support/ErrorOf.h"
#include "support/RawStore.h"

namespace {

using testsupport::RawStore;
using testsupport::TempDir;

using testsupport::ErrorOf;

class RegistryKeys : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so dir has to be declared first: members are initialised in the order of
    // their declaration.
    std::filesystem::path file = dir / "registry.sqlite3";
};

TEST_F(RegistryKeys, OpenWithoutCreationFindsOnlyExistingKeys) {
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\A", true));
    EXPECT_FALSE(reg.OpenKey("\\A\\Missing", false));
    // A failed open keeps the key that was open and creates nothing.
    EXPECT_EQ(reg.CurrentPath(), "A");
    // Looked up through RawStore, not through reg, so a key made by the failed open would show in
    // the file itself.
    EXPECT_EQ(RawStore(file).KeyPaths(), std::vector<std::string>{"A"});
    EXPECT_TRUE(reg.OpenKey("\\A\\", false));  // a trailing "\" names the same key
}

TEST_F(RegistryKeys, NamesIgnoreCaseAndKeepTheCaseOfTheirCreation) {
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Korvane-Hub", true));
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\korvane-hub", true));
    // The second open matched the existing keys, and the path comes back in their stored spelling,
    // not in the one just passed.
    EXPECT_EQ(reg.CurrentPath(), "Software\\Korvane-Hub");
    // A new key below a parent named in another case lands below that parent.
    ASSERT_TRUE(reg.OpenKey("\\software\\KORVANE-HUB\\New", true));
    // Three keys in all: had a differently cased name made a key of its own, the list would hold
    // "SOFTWARE" or "software" as well.
    EXPECT_EQ(RawStore(file).KeyPaths(),
              (std::vector<std::string>{"Software", "Software\\Korvane-Hub",
                                        "Software\\Korvane-Hub\\New"}));
}

TEST_F(RegistryKeys, RelativePathsStartAtTheOpenKey) {
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\A", true));
    // Neither B nor C exists yet; one call creates both levels below A.
    ASSERT_TRUE(reg.OpenKey("B\\C", true));
    EXPECT_EQ(reg.CurrentPath(), "A\\B\\C");
    ASSERT_TRUE(reg.OpenKey("\\A", false));  // a leading "\" goes back to the root
    EXPECT_EQ(reg.CurrentPath(), "A");
}

TEST_F(RegistryKeys, CreateKeyWorksBelowTheOpenKeyAndLeavesItOpen) {
    platform::TRegistry reg(file);
    reg.CreateKey("Top");  // no key open: below the root
    ASSERT_TRUE(reg.OpenKey("\\Top", false));
    reg.CreateKey("Child");
    reg.CreateKey("Child");  // a key that exists is fine
    reg.CreateKey("Deep\\Er");
    reg.CreateKey("\\Other");  // from the root
    EXPECT_EQ(reg.CurrentPath(), "Top");
    // The list comes in order of name, not of creation: Other was made last and stands first.
    // Top\Deep is there because creating Deep\Er also made its missing parent.
    EXPECT_EQ(RawStore(file).KeyPaths(),
              (std::vector<std::string>{"Other", "Top", "Top\\Child", "Top\\Deep",
                                        "Top\\Deep\\Er"}));
}

TEST_F(RegistryKeys, MalformedPathsAreRefused) {
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\A", true));
    // Unescaped these are \A\\B, \\A and B\\: an empty name in the middle, at the start and at the
    // end. A single trailing "\" is accepted, a doubled one is not.
    for (const std::string path : {"\\A\\\\B", "\\\\A", "B\\\\"}) {
        EXPECT_FALSE(reg.OpenKey(path, true)) << path;
        // The message repeats the path exactly as it was passed, backslashes included.
        EXPECT_EQ(ErrorOf([&] { reg.CreateKey(path); }), "Failed to create key " + path);
    }
    EXPECT_EQ(RawStore(file).KeyPaths(), std::vector<std::string>{"A"});
}

TEST_F(RegistryKeys, MissingFoldersAreCreatedPrivate) {
    const auto nested = dir / "a" / "b" / "registry.sqlite3";
    {
        platform::TRegistry unused(nested);  // creating the object touches nothing
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));

    platform::TRegistry reg(nested);
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    // Both levels were missing, so each is checked; a private inner folder alone would not be
    // enough.
    for (const auto& folder : {dir / "a", dir / "a" / "b"}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        // The mask drops the file type bits that st_mode also carries. A folder made with the
        // usual 0777 under a umask of 022 would show 0755 here and fail.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
}

struct UnusableCase {
    const char* kind;
    const char* cause;
};

// GoogleTest finds this by overload lookup and shows the kind in its messages instead of the raw
// bytes of the struct.
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.kind; }

class UnusableStore : public ::testing::TestWithParam<UnusableCase> {};

// Every way in fails quietly or with its own message, and each error names
// the file and says why; nothing of SQLite's wording reaches the player.
TEST_P(UnusableStore, OpenFailsAndCreateRaisesWithTheFileAndTheCause) {
    TempDir dir;
    std::filesystem::path file = dir / "registry.sqlite3";
    const std::string kind = GetParam().kind;
    if (kind == "below_a_file") {
        // The temporary stream closes at the end of the statement, so the plain file exists before
        // the store's path is laid through it.
        std::ofstream(dir / "plain") << "x";
        file = dir / "plain" / "tarnhollow" / "registry.sqlite3";
    } else if (kind == "a_folder") {
        std::filesystem::create_directories(file);
    } else if (kind == "a_pipe") {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else if (kind == "a_link_loop") {
        // Each link names the other. A link's target need not exist when the link is made, so the
        // first can point at nothing for a moment.
        std::filesystem::create_symlink(dir / "other", file);
        std::filesystem::create_symlink(file, dir / "other");
    } else if (kind == "too_long") {
        // A single name of 300 characters is over the 255 that common Linux file systems allow, so
        // the folder can't be created.
        file = dir / std::string(300, 'n') / "registry.sqlite3";
    }

    platform::TRegistry reg(file);
    EXPECT_FALSE(reg.OpenKey("\\Software\\Korvane-Hub", true));
    try {
        reg.CreateKey("Korvane-Hub");
        // ADD_FAILURE, unlike FAIL, doesn't leave the test, so the checks after the try block
        // still run.
        ADD_FAILURE() << "CreateKey raised nothing";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "Failed to create key Korvane-Hub");
        // An ASSERT, because the next lines dereference the value.
        ASSERT_TRUE(error.Trouble().has_value());
        EXPECT_EQ(error.Trouble()->cause.English(), GetParam().cause);
        EXPECT_EQ(error.Trouble()->kind, platform::StoreTrouble::Kind::Lasting);
        EXPECT_NE(error.Detail().find(dir.path().string()), std::string::npos) << error.Detail();
    }
    // With no store behind it, a read answers as if the value were absent, while a write raises.
    EXPECT_FALSE(reg.ValueExists("FLeft"));
    EXPECT_EQ(reg.ReadString("LastGame"), "");
    EXPECT_EQ(ErrorOf([&] { reg.WriteInteger("FLeft", 1); }), "Failed to set data for 'FLeft'");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusableStore,
    ::testing::Values(UnusableCase{"below_a_file", "a part of the path is a file, not a folder"},
                      UnusableCase{"a_folder", "the path is a folder"},
                      UnusableCase{"a_pipe", "the path is not a regular file"},
                      UnusableCase{"a_link_loop", "the path leads round a loop of symbolic links"},
                      UnusableCase{"too_long", "the path is too long"}),
    [](const auto& info) { return std::string(info.param.kind); });

// Entries of /proc/self/fd, including "." and ".." and the descriptor opendir itself uses. These
// extras are the same in each call, so only differences between two counts mean something.
int OpenFileCount() {
    int count = 0;
    if (DIR* fds = ::opendir("/proc/self/fd")) {
        while (::readdir(fds)) ++count;
        ::closedir(fds);
    }
    return count;
}

TEST_F(RegistryKeys, EachObjectClosesTheStoreOnEveryWayOut) {
    {
        platform::TRegistry warmup(file);  // creates the file and its log
        ASSERT_TRUE(warmup.OpenKey("\\K", true));
    }
    // Taken after the warmup, so that whatever the first open leaves in the process is already in
    // the baseline.
    const int before = OpenFileCount();
    // One descriptor lost per round would end as before + 50, too large a gap to miss.
    for (int i = 0; i < 50; ++i) {
        try {
            platform::TRegistry reg(file);
            ASSERT_TRUE(reg.OpenKey("\\K", true));
            reg.WriteString("V", "x");
            // V holds a string, so reading it as an integer throws, and reg is destroyed while the
            // stack unwinds.
            reg.ReadInteger("V");  // raises: a handler left by an error
        } catch (const platform::Error&) {
        }
    }
    EXPECT_EQ(OpenFileCount(), before);
}

// Another program holds the write lock and keeps it: reads still work, and
// the writes fail with the store's own messages once the wait runs out.
TEST_F(RegistryKeys, AStoreHeldBusyGivesTheOwnFailures) {
    {
        platform::TRegistry reg(file);
        ASSERT_TRUE(reg.OpenKey("\\K", true));
        reg.WriteString("V", "before");
    }
    RawStore other(file);
    // IMMEDIATE takes the write lock now; a plain BEGIN would wait for the first write.
    other.Exec("BEGIN IMMEDIATE");

    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\K", true));  // exists: no write needed
    EXPECT_EQ(reg.ReadString("V"), "before");
    EXPECT_EQ(ErrorOf([&] { reg.WriteString("V", "after"); }), "Failed to set data for 'V'");
    // New doesn't exist, so this open needs a write, and it reports the lock by returning false
    // instead of raising.
    EXPECT_FALSE(reg.OpenKey("\\K\\New", true));

    other.Exec("COMMIT");
    // The same object writes again once the lock is gone; an earlier failure doesn't disable it.
    reg.WriteString("V", "after");
    EXPECT_EQ(reg.ReadString("V"), "after");
}

TEST_F(RegistryKeys, AShortBusySpellIsWaitedFor) {
    {
        platform::TRegistry reg(file);
        ASSERT_TRUE(reg.OpenKey("\\K", true));
    }
    RawStore other(file);
    other.Exec("BEGIN IMMEDIATE");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.Exec("COMMIT");
    });
    platform::TRegistry reg(file);
    // Creating New needs the write lock, so this call has to outlast the 200 ms for which the
    // other connection holds it.
    ASSERT_TRUE(reg.OpenKey("\\K\\New", true));
    EXPECT_NO_THROW(reg.WriteString("V", "x"));
    // The thread uses other by reference, so it must end before other is destroyed.
    release.join();
}

// The default place of the store, from the environment.
struct LocationCase {
    const char* xdg;   // nullptr: unset
    const char* home;
    const char* expected;
};

class StoreLocation : public ::testing::TestWithParam<LocationCase> {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // Copied into a string because a later setenv may invalidate the pointer from getenv.
            // The optional keeps unset apart from empty, so that TearDown can restore either.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        // The override is static and would otherwise carry over into later tests of the same
        // process.
        platform::TRegistry::OverrideStoreFile(std::nullopt);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(StoreLocation, FollowsTheConfigFolder) {
    const LocationCase& c = GetParam();
    if (c.xdg) {
        ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(platform::TRegistry::StoreFile(), std::filesystem::path(c.expected));

    // An explicit override wins over whatever the environment says.
    platform::TRegistry::OverrideStoreFile("/elsewhere/store.db");
    EXPECT_EQ(platform::TRegistry::StoreFile(), std::filesystem::path("/elsewhere/store.db"));
}

// Only an absolute XDG_CONFIG_HOME counts. Unset, empty and relative values all fall back to
// .config below HOME, so "relative/cfg" gives the same path as no value.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreLocation,
    ::testing::Values(
        LocationCase{"/xdg", "/home/p", "/xdg/tarnhollow/registry.sqlite3"},
        LocationCase{nullptr, "/home/p", "/home/p/.config/tarnhollow/registry.sqlite3"},
        LocationCase{"", "/home/p", "/home/p/.config/tarnhollow/registry.sqlite3"},
        LocationCase{"relative/cfg", "/home/p", "/home/p/.config/tarnhollow/registry.sqlite3"}));

}  // namespace
