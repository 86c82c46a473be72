// The hostile-store campaign: the program's main window, run as a program of
// its own, meets damaged stores and hostile places. Whatever it meets, it
// does not crash, never refuses a close twice, loses no best time to a lock
// that ends before the close, writes nothing into a store that failed its
// check, loses no value that could still be read, and names the file and
// the cause in every message.
//
// The damaged stores come from one fixed seed. `make test` runs three rounds
// of every kind of damage; TARNHOLLOW_CAMPAIGN_ROUNDS=N runs N.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Damage.h"
#include "Session.h"
#include "support/RawStore.h"

namespace {

using namespace campaign;
using testsupport::TempDir;

constexpr std::uint32_t kSeed = 20240617;

fs::path StoreIn(const fs::path& config) { return config / "tarnhollow" / "registry.sqlite3"; }

// The files in the store's folder, by name.
std::set<std::string> FolderFiles(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::vector<std::string> DamagedCopies(const fs::path& folder) {
    std::vector<std::string> copies;
    for (const std::string& name : FolderFiles(folder)) {
        if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos && name.find("-journal") == std::string::npos) {
            copies.push_back(name);
        }
    }
    return copies;
}

// The checks every session must pass, whatever it met.
void ExpectSound(const Session& s, const fs::path& store) {
    EXPECT_TRUE(s.finished) << "hung\n" << s.Describe();
    EXPECT_EQ(s.signal, 0) << "crashed\n" << s.Describe();
    EXPECT_EQ(s.status, 0) << s.Describe();
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
        EXPECT_EQ(s.err.find(report), std::string::npos) << s.Describe();
    }
    EXPECT_TRUE(s.ended) << s.Describe();
    EXPECT_LE(s.refusedCloses, 1) << "a close was refused twice\n" << s.Describe();
    const std::string folder = store.parent_path().string();
    for (const Box& box : s.boxes) {
        if (box.icon == "plain") continue;
        std::string details;
        for (const std::string& line : box.details) details += line + "\n";
        SCOPED_TRACE(box.text + "\n" + details);
        if (box.icon == "warning") {
            EXPECT_NE(details.find("Damaged file, kept as it was: " + store.string() + ".damaged-"),
                      std::string::npos);
            EXPECT_NE(details.find("New store: " + store.string() + "\n"), std::string::npos);
            continue;
        }
        // Every error names the file (the store, one of its logs, or the
        // folder it lies in) and a cause.
        ASSERT_FALSE(box.details.empty());
        EXPECT_EQ(box.details[0].rfind("Store file: " + folder, 0), 0u);
        ASSERT_GE(box.details.size(), 2u);
        EXPECT_EQ(box.details[1].rfind("Cause: ", 0), 0u);
        EXPECT_GT(box.details[1].size(), std::string("Cause: .").size());
    }
}

int Rounds() {
    const char* rounds = std::getenv("TARNHOLLOW_CAMPAIGN_ROUNDS");
    return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : 3;
}

TEST(HostileStores, DamagedStoresAreSetAsideWithEveryReadableValueAndNothingWrittenIntoThem) {
    TempDir dir;
    DamageMaker maker(dir / "scratch", kSeed);
    const std::vector<ValueKey> all = AllValues();
    int setAside = 0;
    int kept = 0;
    for (int round = 0; round < Rounds(); ++round) {
        for (int kind = 0; kind < DamageMaker::kKinds; ++kind) {
            const DamageCase damage = maker.Make(kind);
            SCOPED_TRACE("round " + std::to_string(round) + ": " + damage.what);
            const fs::path caseDir = dir / ("case-" + std::to_string(round) + "-" + std::to_string(kind));
            const fs::path store = StoreIn(caseDir / "config");

            // What an independent reader still gets out of the damaged files,
            // and the file as it stands once SQLite's own recovery is done.
            const fs::path look = caseDir / "look" / "registry.sqlite3";
            damage.files.Put(look);
            const Values readable = Readable(look, all);
            const std::string recovered = ReadBytes(look);

            damage.files.Put(store);
            const Session s = RunSession(caseDir / "config", {"start", "close", "close"});
            ExpectSound(s, store);

            const auto copies = DamagedCopies(store.parent_path());
            ASSERT_LE(copies.size(), 1u);
            if (!copies.empty()) {
                ++setAside;
                EXPECT_EQ(ReadBytes(store.parent_path() / copies[0]), recovered)
                    << "the damaged file was written";
                ASSERT_EQ(s.boxes.size(), 1u) << s.Describe();
                EXPECT_EQ(s.boxes[0].icon, "warning");
            } else {
                ++kept;
            }
            // Whatever passed the check, or took the place of what failed
            // it, is sound; the close goes through, and after it the store is
            // one file again.
            EXPECT_EQ(s.refusedCloses, 0) << s.Describe();
            std::set<std::string> left = FolderFiles(store.parent_path());
            for (const std::string& copy : copies) {
                for (const char* part : {"", "-wal", "-shm", "-journal"}) left.erase(copy + part);
            }
            EXPECT_EQ(left, std::set<std::string>{"registry.sqlite3"});
            EXPECT_EQ(testsupport::RawStore(store).IntegrityCheck(), "ok");

            // No value that could be read is lost. The close writes the
            // settings anew; the tables it leaves as they were.
            const Values after = Readable(store, all);
            for (const auto& [value, data] : readable) {
                SCOPED_TRACE(value.first + " " + value.second);
                ASSERT_EQ(after.count(value), 1u) << "lost";
                if (value.first != kSettingsKey) {
                    EXPECT_EQ(after.at(value), data);
                }
            }
        }
    }
    // The seed must try both ways out, or the campaign proves little.
    EXPECT_GT(setAside, 0);
    EXPECT_GT(kept, 0);
    std::printf("campaign: %d damaged stores set aside, %d kept in place\n", setAside, kept);
}

bool HasLineStartingWith(const Box& box, const std::string& start) {
    for (const std::string& each : box.details) {
        if (each.rfind(start, 0) == 0) return true;
    }
    return false;
}

struct SchemaCase {
    const char* what;
    const char* from;  // text of the table layout on page 1
    const char* to;    // the same text with one byte changed
};

void PrintTo(const SchemaCase& c, std::ostream* os) { *os << c.what; }

class DamagedLayout : public ::testing::TestWithParam<SchemaCase> {};

// One byte of the table layout that SQLite keeps on page 1 changed: the
// pages and rows are whole, but SQLite cannot check the store, or the
// program cannot use it. It is damage all the same: set aside at the first
// start with every value carried over, and never met again.
TEST_P(DamagedLayout, IsSetAsideAtTheFirstStartWithEveryValueAndTheNextStartIsClean) {
    TempDir dir;
    const SchemaCase& c = GetParam();
    const auto damage = DamageMaker(dir / "scratch", kSeed).SchemaText(c.what, c.from, c.to);
    ASSERT_TRUE(damage.has_value()) << "page 1 holds no " << c.from;
    const fs::path config = dir / "config";
    const fs::path store = StoreIn(config);
    damage->files.Put(store);
    const fs::path good = dir / "good" / "registry.sqlite3";
    GoodStore(dir / "scratch-good", true, false).Put(good);
    const std::vector<ValueKey> all = AllValues();
    const Values stored = Readable(good, all);
    ASSERT_EQ(stored.size(), all.size());

    const Session first = RunSession(config, {"start", "toggle", "close", "close"});
    ExpectSound(first, store);
    const auto copies = DamagedCopies(store.parent_path());
    ASSERT_EQ(copies.size(), 1u) << "not set aside\n" << first.Describe();
    EXPECT_EQ(ReadBytes(store.parent_path() / copies[0]), damage->files.db) << "the damaged file was written";
    ASSERT_EQ(first.boxes.size(), 1u) << first.Describe();
    const Box& notice = first.boxes[0];
    EXPECT_EQ(notice.icon, "warning");
    EXPECT_TRUE(HasLineStartingWith(notice, "Cause: the file's table layout is damaged (SQLite: "))
        << first.Describe();
    EXPECT_TRUE(HasLineStartingWith(notice, std::to_string(all.size()) + " values that could still be read went over"))
        << first.Describe();
    EXPECT_EQ(first.refusedCloses, 0) << first.Describe();

    // Every value went over; the close then stored the settings anew.
    std::set<std::string> expected = {"registry.sqlite3", copies[0]};
    EXPECT_EQ(FolderFiles(store.parent_path()), expected);
    EXPECT_EQ(testsupport::RawStore(store).IntegrityCheck(), "ok");
    const Values after = Readable(store, all);
    for (const auto& [value, data] : stored) {
        SCOPED_TRACE(value.first + " " + value.second);
        ASSERT_EQ(after.count(value), 1u) << "lost";
        if (value.first != kSettingsKey) {
            EXPECT_EQ(after.at(value), data);
        }
    }
    EXPECT_EQ(after.at({kSettingsKey, "Clearing"}), "4:01000000") << "the close was not stored";

    const Session next = RunSession(config, {"start", "close"});
    ExpectSound(next, store);
    EXPECT_TRUE(next.boxes.empty()) << next.Describe();
    EXPECT_EQ(FolderFiles(store.parent_path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedLayout,
    ::testing::Values(
        SchemaCase{"collation_of_a_value_column", "NOT NULL COLLATE NOCASE REF", "NOT NULL COLLATE NOCASF REF"},
        SchemaCase{"collation_of_the_key_column", "PRIMARY KEY COLLATE NOCASE", "PRIMARY KEY COLLATE NOCAS_"},
        SchemaCase{"name_of_the_value_index", "sqlite_autoindex_reg_value_1", "sqlite_autoindex_reg_valuf_1"},
        SchemaCase{"name_of_the_key_index", "sqlite_autoindex_reg_key_1", "sqlite_autoindex_reg_key_9"},
        SchemaCase{"CREATE_that_no_longer_parses", "CREATE TABLE reg_value", "CREATE TABLF reg_value"},
        SchemaCase{"CREATE_naming_another_table", "CREATE TABLE reg_key", "CREATE TABLE reg_kez"},
        // SQLite's own check passes this one: only a write finds no parent.
        SchemaCase{"CREATE_referring_to_no_table", "REFERENCES reg_key(path)", "REFERENCES reg_kez(path)"}),
    [](const auto& info) { return std::string(info.param.what); });

// A place for one session's store, holding the good store.
struct Place {
    explicit Place(const TempDir& dir, const std::string& name = "place")
        : config(dir / name / "config"), store(StoreIn(config)) {
        GoodStore(dir / name / "scratch", true, false).Put(store);
    }
    std::string Value(const std::string& key, const std::string& name) const {
        testsupport::RawStore raw(store);
        const auto value = raw.Get(key, name);
        return value ? value->data : "(missing)";
    }
    fs::path config;
    fs::path store;
};

const std::string kNovice = "Software\\Korvane-Hub\\Tarnhollow\\Novice";

const Box* FirstError(const Session& s) {
    for (const Box& box : s.boxes) {
        if (box.icon == "error") return &box;
    }
    return nullptr;
}

bool HasLine(const Box& box, const std::string& line) {
    for (const std::string& each : box.details) {
        if (each == line) return true;
    }
    return false;
}

TEST(HostileStores, ALockHeldThroughTheNamePromptLosesNoBestTime) {
    TempDir dir;
    Place place(dir);
    const Session s = RunSession(place.config, {"start", "lock", "win", "unlock", "close"});
    ExpectSound(s, place.store);
    const Box* error = FirstError(s);
    ASSERT_NE(error, nullptr) << s.Describe();
    EXPECT_EQ(error->text, "Failed to set data for 'p1n'");
    EXPECT_TRUE(HasLine(*error, "Cause: another program is using the store.")) << s.Describe();
    EXPECT_TRUE(HasLine(*error, "Your time of 7 seconds on Novice is kept: Tarnhollow stores it when it closes."));
    EXPECT_EQ(s.acceptedCloses, 1) << s.Describe();
    // Cancelled prompt: the default name, at the place the time earns.
    EXPECT_EQ(place.Value(kNovice, "p1n"), testsupport::Sz("Anonymous"));
    EXPECT_EQ(place.Value(kNovice, "p1s"), testsupport::Sz("7"));
    EXPECT_EQ(place.Value(kNovice, "p2n"), testsupport::Sz("NovicePlayer1"));
    EXPECT_EQ(FolderFiles(place.store.parent_path()), std::set<std::string>{"registry.sqlite3"});
}

TEST(HostileStores, ALockHeldThroughTheCloseRefusesItOnceThenLetsThePlayerGo) {
    TempDir dir;
    Place place(dir);
    const Session s = RunSession(place.config, {"start", "toggle", "lock", "close", "close", "unlock"});
    ExpectSound(s, place.store);
    EXPECT_EQ(s.refusedCloses, 1);
    EXPECT_EQ(s.acceptedCloses, 1);
    const Box* error = FirstError(s);
    ASSERT_NE(error, nullptr) << s.Describe();
    EXPECT_EQ(error->text, "Failed to set data for 'FLeft'");
    EXPECT_TRUE(HasLine(*error, "Cause: another program is using the store."));
    EXPECT_TRUE(HasLine(*error, "Closing the window again tries once more, then ends Tarnhollow saved or not."));
    EXPECT_EQ(place.Value(kSettingsKey, "Clearing"), testsupport::Dword(0)) << "written after all";
}

TEST(HostileStores, ALockLetGoAfterARefusedCloseLetsTheSecondCloseStoreTheSettings) {
    TempDir dir;
    Place place(dir);
    const Session s = RunSession(place.config, {"start", "toggle", "lock", "close", "unlock", "close"});
    ExpectSound(s, place.store);
    EXPECT_EQ(s.refusedCloses, 1);
    EXPECT_EQ(s.acceptedCloses, 1);
    EXPECT_EQ(place.Value(kSettingsKey, "Clearing"), testsupport::Dword(1)) << "the change was lost";
    EXPECT_EQ(FolderFiles(place.store.parent_path()), std::set<std::string>{"registry.sqlite3"});
}

TEST(HostileStores, AStoreLockedAtTheStartIsNotMovedAndTakesTheCloseOnceFree) {
    TempDir dir;
    Place place(dir);
    // In the rollback journal a writer keeps readers out too.
    testsupport::RawStore(place.store).Exec(
        "PRAGMA journal_mode = DELETE; UPDATE reg_value SET data = X'01000000' WHERE name = 'Clearing'");
    const std::string before = ReadBytes(place.store);
    const Session s = RunSession(place.config, {"lock", "start", "unlock", "toggle", "close"});
    ExpectSound(s, place.store);
    const Box* error = FirstError(s);
    ASSERT_NE(error, nullptr) << s.Describe();
    EXPECT_EQ(error->text, "Failed to create key Korvane-Hub.");
    EXPECT_TRUE(HasLine(*error, "Cause: another program is using the store."));
    EXPECT_TRUE(HasLine(*error, "Settings and best times will not be saved while this lasts."));
    EXPECT_TRUE(DamagedCopies(place.store.parent_path()).empty());
    EXPECT_EQ(s.acceptedCloses, 1);
    EXPECT_EQ(place.Value(kSettingsKey, "Clearing"), testsupport::Dword(0)) << "the change was lost";
    EXPECT_EQ(place.Value(kSettingsKey, "FLeft"), testsupport::Dword(0x25)) << "a value never read was written";
    EXPECT_EQ(place.Value(kNovice, "p1n"), testsupport::Sz("NovicePlayer1"));
}

struct PathCase {
    const char* what;
    const char* cause;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.what; }

class HostilePath : public ::testing::TestWithParam<PathCase> {};

// A store path that can hold no store: the start says where and why, the
// close that has something to store says it could not, once.
TEST_P(HostilePath, NamesTheCauseAndNeverTraps) {
    TempDir dir;
    const fs::path config = dir / "config";
    const fs::path store = StoreIn(config);
    fs::create_directories(store.parent_path());
    const std::string what = GetParam().what;
    if (what == "a folder") fs::create_directories(store);
    if (what == "a pipe") {
        ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
    }
    if (what == "a link loop") {
        fs::create_symlink(store.parent_path() / "b", store);
        fs::create_symlink(store, store.parent_path() / "b");
    }
    if (what == "a device") fs::create_symlink("/dev/full", store);
    const Session s = RunSession(config, {"start", "toggle", "close", "close"});
    ExpectSound(s, store);
    ASSERT_EQ(s.boxes.size(), 2u) << s.Describe();
    EXPECT_EQ(s.boxes[0].text, "Failed to create key Korvane-Hub.");
    EXPECT_TRUE(HasLine(s.boxes[0], std::string("Cause: ") + GetParam().cause + "."));
    EXPECT_TRUE(HasLine(s.boxes[0], "Settings and best times will not be saved this run."));
    EXPECT_EQ(s.boxes[1].text, "Failed to set data for 'Clearing'");
    EXPECT_EQ(s.refusedCloses, 1);
    EXPECT_EQ(s.acceptedCloses, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HostilePath,
    ::testing::Values(PathCase{"a folder", "the path is a folder"},
                      PathCase{"a pipe", "the path is not a regular file"},
                      PathCase{"a link loop", "the path leads round a loop of symbolic links"},
                      PathCase{"a device", "the path is not a regular file"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

// Runs the session as the unprivileged user "nobody": a folder it may not
// write holds the store. As root, permissions would not stop a write.
class ReadOnlyFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the session as another user";
        if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "setpriv is missing";
        // The user must reach the folders; it owns none of them.
        for (fs::path p = dir.path(); p != p.root_path(); p = p.parent_path()) {
            if (p == fs::temp_directory_path()) break;
            fs::permissions(p, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
        }
    }
    Session AsNobody(const fs::path& config, const std::vector<std::string>& steps) {
        for (const auto& entry : fs::recursive_directory_iterator(config)) {
            fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add);
        }
        return RunSession(config, steps,
                          {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"});
    }
    TempDir dir;
};

TEST_F(ReadOnlyFolder, AStoreThatCannotBeWrittenIsReadNamedAndLeftAlone) {
    Place place(dir);
    const std::string before = ReadBytes(place.store);
    const Session s = AsNobody(place.config, {"start", "toggle", "close", "close"});
    ExpectSound(s, place.store);
    ASSERT_EQ(s.boxes.size(), 2u) << s.Describe();
    EXPECT_EQ(s.boxes[0].text, "Failed to create key Korvane-Hub.");
    EXPECT_EQ(s.boxes[0].details[0], "Store file: " + place.store.string());
    EXPECT_EQ(s.boxes[0].details[1], "Cause: no permission to write this file.");
    EXPECT_EQ(s.boxes[1].text, "Failed to set data for 'Clearing'");
    EXPECT_EQ(s.refusedCloses, 1);
    EXPECT_EQ(ReadBytes(place.store), before);
    EXPECT_TRUE(DamagedCopies(place.store.parent_path()).empty());
}

// The folder takes new files, the store does not: reading the store makes
// its log and log index, which the program must not leave behind.
TEST_F(ReadOnlyFolder, AStoreThatCanOnlyBeReadIsLeftAsOneFile) {
    Place place(dir);
    const std::string before = ReadBytes(place.store);
    fs::permissions(place.store.parent_path(), fs::perms::others_all, fs::perm_options::add);
    const Session s = AsNobody(place.config, {"start", "toggle", "close", "close"});
    ExpectSound(s, place.store);
    ASSERT_EQ(s.boxes.size(), 2u) << s.Describe();
    EXPECT_EQ(s.boxes[0].text, "Failed to create key Korvane-Hub.");
    EXPECT_EQ(s.boxes[0].details[1], "Cause: no permission to write this file.");
    EXPECT_EQ(s.boxes[1].text, "Failed to set data for 'Clearing'");
    EXPECT_EQ(ReadBytes(place.store), before);
    EXPECT_EQ(FolderFiles(place.store.parent_path()), std::set<std::string>{"registry.sqlite3"});
}

TEST_F(ReadOnlyFolder, ADamagedStoreThatCannotBeSetAsideIsNeitherMovedNorWritten) {
    Place place(dir);
    std::string bytes = ReadBytes(place.store);
    bytes[18] = '\x0a';
    WriteBytes(place.store, bytes);
    const Session s = AsNobody(place.config, {"start", "close", "close"});
    ExpectSound(s, place.store);
    const Box* error = FirstError(s);
    ASSERT_NE(error, nullptr) << s.Describe();
    EXPECT_EQ(error->details[1],
              "Cause: the file's header is damaged; it cannot be set aside: no permission to write "
              "in the folder " + place.store.parent_path().string() + ".");
    EXPECT_EQ(ReadBytes(place.store), bytes);
    EXPECT_TRUE(DamagedCopies(place.store.parent_path()).empty());
}

// A full disk: a small file system of its own, mounted in a mount namespace
// of the session's own. The session fills it while it runs.
class FullDisk : public ::testing::Test {
protected:
    // The session needs a mount namespace of its own. `unshare -m` cannot
    // make one without the rights to, nor in a chroot whose root is no mount
    // point ("cannot change root filesystem propagation"): nothing to test
    // there, which is no fault of the program.
    void SetUp() override {
        const Session probe = campaign::Run({"unshare", "-m", "true"}, {});
        if (probe.status == 127 && probe.err.empty()) GTEST_SKIP() << "unshare is not installed";
        if (probe.status != 0) {
            std::string why = probe.err;
            while (!why.empty() && why.back() == '\n') why.pop_back();
            GTEST_SKIP() << "no mount namespace of its own here: " << why;
        }
    }

    // Runs the session on a fresh 1 MB file system holding a copy of
    // `store`; afterwards its store folder is copied to `out`. Exit 77: no
    // file system could be mounted here.
    Session OnSmallDisk(const fs::path& store, const fs::path& out, const std::vector<std::string>& steps) {
        const fs::path mount = dir / "mnt";
        fs::create_directories(mount);
        fs::create_directories(out);
        const char* script =
            "mnt=$1 src=$2 out=$3; shift 3; "
            "mount -t tmpfs -o size=1m tmpfs \"$mnt\" 2>/dev/null || exit 77; "
            "mkdir -p \"$mnt/tarnhollow\" || exit 78; "
            "for f in \"$src\" \"$src-wal\" \"$src-shm\"; do "
            "  [ -e \"$f\" ] && cp \"$f\" \"$mnt/tarnhollow/registry.sqlite3${f#\"$src\"}\"; done; "
            "XDG_CONFIG_HOME=$mnt FILL_FILE=$mnt/fill \"$@\"; rc=$?; "
            "rm -f \"$mnt/fill\"; cp -a \"$mnt/tarnhollow/.\" \"$out/\"; exit $rc";
        std::vector<std::string> command = {"unshare", "-m", "sh", "-c", script, "sh", mount.string(),
                                            store.string(), out.string(), STORE_SESSION};
        command.insert(command.end(), steps.begin(), steps.end());
        return campaign::Run(command, {});
    }
    TempDir dir;
};

TEST_F(FullDisk, TheSameFullDiskGivesTheSameOutcomeWhateverTheStoreWentThrough) {
    // A store fresh from a run, and one whose log has been checkpointed and
    // restarted over and over: before the fold, a close on a full disk
    // could then go through or not by chance.
    Place fresh(dir, "fresh");
    Place worn(dir, "worn");
    {
        // As a program that never folds its log leaves a store after many
        // runs: a long log, copied into the file and started over and over,
        // left beside it.
        testsupport::RawStore raw(worn.store);
        sqlite3_db_config(raw.db(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        raw.Exec("PRAGMA wal_autocheckpoint = 50");
        for (int i = 0; i < 1100; ++i) {
            raw.Exec("UPDATE reg_value SET data = X'" + std::string(i % 2 ? "01" : "00") +
                     "000000' WHERE name = 'Mark'");
        }
        raw.Exec("PRAGMA wal_checkpoint");
    }
    ASSERT_TRUE(fs::exists(worn.store.string() + "-wal"));
    std::vector<std::string> outcomes;
    for (const Place* place : {&fresh, &worn}) {
        const fs::path out = dir / ("out-" + place->config.parent_path().filename().string());
        const Session s = OnSmallDisk(place->store, out, {"start", "toggle", "fill", "close", "close"});
        if (s.status == 77) GTEST_SKIP() << "no file system can be mounted here (needs root and mount rights)";
        ExpectSound(s, place->config.parent_path().parent_path() / "mnt" / "tarnhollow" / "registry.sqlite3");
        ASSERT_EQ(s.boxes.size(), 1u) << s.Describe();
        // The settings kept as they were need no room; the option turned
        // over is the first that does.
        EXPECT_EQ(s.boxes[0].text, "Failed to set data for 'Clearing'") << s.Describe();
        EXPECT_TRUE(HasLine(s.boxes[0], "Cause: the disk is full.")) << s.Describe();
        EXPECT_EQ(s.refusedCloses, 1);
        EXPECT_EQ(s.acceptedCloses, 1);
        outcomes.push_back(s.out);
        // Nothing stored was harmed.
        EXPECT_EQ(testsupport::RawStore(out / "registry.sqlite3").IntegrityCheck(), "ok");
        EXPECT_EQ(testsupport::RawStore(out / "registry.sqlite3").Get(kNovice, "p1n")->data,
                  testsupport::Sz("NovicePlayer1"));
    }
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST_F(FullDisk, AFullDiskAtTheStartIsNamedAndTheCloseSaysItCouldNotStore) {
    Place place(dir);
    const Session s = OnSmallDisk(place.store, dir / "out", {"fill", "start", "toggle", "close", "close"});
    if (s.status == 77) GTEST_SKIP() << "no file system can be mounted here (needs root and mount rights)";
    ASSERT_EQ(s.boxes.size(), 2u) << s.Describe();
    EXPECT_EQ(s.boxes[0].text, "Failed to create key Korvane-Hub.");
    EXPECT_TRUE(HasLine(s.boxes[0], "Cause: the disk is full.")) << s.Describe();
    EXPECT_TRUE(HasLine(s.boxes[0], "Settings and best times will not be saved while this lasts."));
    EXPECT_EQ(s.boxes[1].text, "Failed to set data for 'Clearing'");
    EXPECT_EQ(s.refusedCloses, 1);
    EXPECT_EQ(s.acceptedCloses, 1);
    EXPECT_EQ(testsupport::RawStore(dir / "out" / "registry.sqlite3").Get(kNovice, "p1n")->data,
              testsupport::Sz("NovicePlayer1"));
}

}  // namespace
