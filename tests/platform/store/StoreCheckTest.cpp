// The store as a whole: the check at a run's first open that sets a damaged
// file aside, the fold that leaves one file at rest, and the causes named
// when the store is busy.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <regex>
#include <unistd.h>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/StoreCheck.h"
#include "platform/store/StoreFold.h"
#include "platform/store/TRegistry.h"
#include "support/ErrorOf.h"
#include "support/RawStore.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Dword;
using testsupport::RawStore;
using testsupport::StoredValue;
using testsupport::Sz;
using testsupport::TempDir;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::set<std::string> Files(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

const std::string kNovice = "Software\\Korvane-Hub\\Tarnhollow\\Novice";
const std::string kSettings = "Software\\Korvane-Hub\\Tarnhollow\\Settings";

class StoreCheck : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ForgetStoreChecks();
        platform::SetStoreNoticeHandler(
            [this](const platform::StoreNotice& notice) { notices.push_back(notice); });
    }
    void TearDown() override {
        platform::SetStoreNoticeHandler(nullptr);
        platform::ForgetStoreChecks();
    }

    // A store as a run leaves it: settings and a Novice table, one file.
    void MakeGoodStore() {
        {
            platform::TRegistry reg(file);
            ASSERT_TRUE(reg.OpenKey("\\" + kSettings, true));
            reg.WriteInteger("FLeft", 37);
            reg.WriteString("LastGame", "Skilled");
            ASSERT_TRUE(reg.OpenKey("\\" + kNovice, true));
            for (int place = 1; place <= 5; ++place) {
                reg.WriteString("p" + std::to_string(place) + "n", "Player" + std::to_string(place));
                reg.WriteString("p" + std::to_string(place) + "s", std::to_string(place * 10));
            }
        }
        ASSERT_TRUE(platform::FoldStoreLog(file));
        platform::ForgetStoreChecks();  // the next open is a new run's first
    }

    // Where SQLite keeps page `page` (from 1) of the table or index `name`.
    long PageOf(const std::string& name) {
        RawStore raw(file);
        const auto pages = raw.Column("SELECT rootpage FROM sqlite_schema WHERE name = '" + name + "'");
        return pages.empty() ? 0 : std::stol(pages[0]);
    }

    void Patch(long offset, const std::string& bytes) {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(offset);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The one copy set aside in the folder.
    fs::path Aside() {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename();
            if (name.rfind("registry.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                copies.push_back(entry.path());
            }
        }
        EXPECT_EQ(copies.size(), 1u);
        return copies.empty() ? fs::path() : copies[0];
    }

    TempDir dir;
    fs::path file = dir / "registry.sqlite3";
    std::vector<platform::StoreNotice> notices;
};

struct DamageCase {
    const char* what;
    bool everyValueReadable;  // the damage spares the table that holds the values
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.what; }

class DamagedStore : public StoreCheck, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, IsSetAsideUntouchedAndWhatCanBeReadGoesIntoAFreshStore) {
    MakeGoodStore();
    const std::string what = GetParam().what;
    if (what == "header write version 10") {
        Patch(18, "\x0a");
    } else if (what == "index page zero-filled") {
        Patch((PageOf("sqlite_autoindex_reg_value_1") - 1) * 4096, std::string(4096, '\0'));
    } else if (what == "index entry changed") {
        // A name inside the index no longer matches its row: only the full
        // check of indexes against tables sees it.
        const std::string page = Bytes(file).substr((PageOf("sqlite_autoindex_reg_value_1") - 1) * 4096, 4096);
        const auto at = page.find("p3s");
        ASSERT_NE(at, std::string::npos);
        Patch((PageOf("sqlite_autoindex_reg_value_1") - 1) * 4096 + static_cast<long>(at), "p9s");
    } else if (what == "table page header damaged") {
        Patch((PageOf("reg_value") - 1) * 4096, std::string(8, '\xff'));
    } else if (what == "not a database") {
        std::ofstream(file, std::ios::trunc) << "These bytes are no database, and must stay as they are.\n";
    } else if (what == "cut short") {
        fs::resize_file(file, 5000);
    } else if (what.rfind("layout: ", 0) == 0) {
        // One byte of the layout text that SQLite keeps on page 1.
        static const std::map<std::string, std::pair<std::string, std::string>> kLayout = {
            {"layout: collation unknown", {"NULL COLLATE NOCASE REF", "NULL COLLATE NOCASF REF"}},
            {"layout: index name changed", {"sqlite_autoindex_reg_key_1", "sqlite_autoindex_reg_kez_1"}},
            {"layout: CREATE no longer parses", {"CREATE TABLE reg_value (", "CREATE TABLE reg_value ["}},
        };
        const auto& [from, to] = kLayout.at(what);
        const auto at = Bytes(file).substr(0, 4096).find(from);
        ASSERT_NE(at, std::string::npos);
        Patch(static_cast<long>(at), to);
    }
    const std::string damaged = Bytes(file);

    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\" + kSettings, true));

    // Set aside under a dated name, byte for byte as it was.
    const fs::path aside = Aside();
    EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                 std::regex(R"(registry\.sqlite3\.damaged-\d{8}-\d{6})")))
        << aside;
    EXPECT_EQ(Bytes(aside), damaged);
    // The player is told once, with both files.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].Detail().find("Damaged file, kept as it was: " + aside.string()), std::string::npos);
    EXPECT_NE(notices[0].Detail().find("New store: " + file.string()), std::string::npos);

    // The fresh store is sound and usable.
    reg.WriteInteger("FTop", 45);
    EXPECT_EQ(RawStore(file).IntegrityCheck(), "ok");
    if (GetParam().everyValueReadable) {
        EXPECT_EQ(reg.ReadInteger("FLeft"), 37);
        EXPECT_EQ(reg.ReadString("LastGame"), "Skilled");
        ASSERT_TRUE(reg.OpenKey("\\" + kNovice, false));
        for (int place = 1; place <= 5; ++place) {
            EXPECT_EQ(reg.ReadString("p" + std::to_string(place) + "n"), "Player" + std::to_string(place));
            EXPECT_EQ(reg.ReadString("p" + std::to_string(place) + "s"), std::to_string(place * 10));
        }
        EXPECT_NE(notices[0].Detail().find("12 values that could still be read went over"), std::string::npos)
            << notices[0].Detail();
    }
    // A later open of the same run checks nothing again.
    platform::TRegistry again(file);
    EXPECT_TRUE(again.OpenKey("\\" + kSettings, false));
    EXPECT_EQ(notices.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    ::testing::Values(DamageCase{"header write version 10", true},
                      DamageCase{"index page zero-filled", true},
                      DamageCase{"index entry changed", true},
                      DamageCase{"table page header damaged", false},
                      DamageCase{"not a database", false}, DamageCase{"cut short", false},
                      DamageCase{"layout: collation unknown", true},
                      DamageCase{"layout: index name changed", true},
                      DamageCase{"layout: CREATE no longer parses", true}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(StoreCheck, ASoundStoreIsLeftInPlaceAndALogLeftByACrashIsFoldedIn) {
    MakeGoodStore();
    {
        // A run that ended without its fold, as a crash leaves it.
        platform::TRegistry reg(file);
        ASSERT_TRUE(reg.OpenKey("\\" + kSettings, false));
        reg.WriteInteger("FLeft", 99);
    }
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    platform::ForgetStoreChecks();

    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\" + kSettings, false));
    EXPECT_TRUE(notices.empty());
    // The file alone, copied away, holds the write the crash left in the log.
    fs::copy_file(file, dir / "copy.sqlite3");
    EXPECT_EQ(RawStore(dir / "copy.sqlite3").Get(kSettings, "FLeft"), (StoredValue{4, Dword(99)}));
}

TEST_F(StoreCheck, TheFoldLeavesOneFileThatHoldsEverything) {
    {
        platform::TRegistry reg(file);
        ASSERT_TRUE(reg.OpenKey("\\" + kNovice, true));
        reg.WriteString("p1n", "Ann");
    }
    EXPECT_EQ(Files(dir.path()).size(), 3u) << "the log lies beside the file while the program runs";
    EXPECT_TRUE(platform::FoldStoreLog(file));
    EXPECT_EQ(Files(dir.path()), std::set<std::string>{"registry.sqlite3"});
    fs::copy_file(file, dir / "backup.sqlite3");
    EXPECT_EQ(RawStore(dir / "backup.sqlite3").Get(kNovice, "p1n"), (StoredValue{1, Sz("Ann")}));
}

TEST_F(StoreCheck, TheFoldWaitsForNobodyAndLeavesAStoreInUseAsItIs) {
    {
        platform::TRegistry reg(file);
        ASSERT_TRUE(reg.OpenKey("\\" + kNovice, true));
        reg.WriteString("p1n", "Ann");
    }
    RawStore other(file);  // another program reading the store
    other.Column("SELECT count(*) FROM reg_value");
    EXPECT_FALSE(platform::FoldStoreLog(file));
    EXPECT_EQ(other.Get(kNovice, "p1n"), (StoredValue{1, Sz("Ann")}));
}

TEST_F(StoreCheck, AStoreFoundDamagedButNotSetAsideIsNeverFolded) {
    MakeGoodStore();
    Patch(18, "\x0a");
    // A folder that refuses the move: the check fails and nothing is written.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(dir.path().c_str(), W_OK) == 0) {
        fs::permissions(dir.path(), fs::perms::owner_all);
        GTEST_SKIP() << "running as root: a folder without write permission still takes writes "
                        "(the campaign tries this as another user)";
    }
    const std::string damaged = Bytes(file);
    platform::TRegistry reg(file);
    EXPECT_FALSE(reg.OpenKey("\\" + kSettings, true));
    ASSERT_TRUE(reg.LastTrouble().has_value());
    EXPECT_NE(reg.LastTrouble()->cause.English().find("header is damaged"), std::string::npos);
    EXPECT_FALSE(platform::FoldStoreLog(file));
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(Bytes(file), damaged);
}


// The program opens the store on a thread of its own at start; the first
// handler takes what that open found, as if it had opened the store itself.
class StoreOpenedAhead : public StoreCheck {
protected:
    void SetUp() override {
        StoreCheck::SetUp();
        platform::TRegistry::OverrideStoreFile(file);
    }
    void TearDown() override {
        // Closes a store opened ahead that no one took.
        platform::TRegistry::FoldLog();
        platform::TRegistry::OverrideStoreFile(std::nullopt);
        StoreCheck::TearDown();
    }
};

TEST_F(StoreOpenedAhead, ADamagedStoreIsToldOnceOnTheThreadThatTakesIt) {
    MakeGoodStore();
    Patch(18, "\x0a");
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> toldOn;
    platform::SetStoreNoticeHandler([&](const platform::StoreNotice& notice) {
        notices.push_back(notice);
        toldOn.push_back(std::this_thread::get_id());
    });
    platform::TRegistry::OpenAhead();
    EXPECT_TRUE(notices.empty());  // held, however far the open has gone

    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\" + kSettings, false));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(toldOn[0], main);
    EXPECT_NE(notices[0].Detail().find("Damaged file, kept as it was: " + Aside().string()), std::string::npos);
    EXPECT_EQ(reg.ReadInteger("FLeft"), 37);

    platform::TRegistry again(file);
    EXPECT_TRUE(again.OpenKey("\\" + kSettings, false));
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(StoreOpenedAhead, TroubleFoundAheadIsTheTroubleTheHandlerWouldHaveFound) {
    fs::create_directory(file);  // the store's path is a folder
    platform::TRegistry::OpenAhead();
    platform::TRegistry ahead(file);
    EXPECT_FALSE(ahead.OpenKey("\\" + kSettings, true));

    platform::TRegistry itself(file);
    EXPECT_FALSE(itself.OpenKey("\\" + kSettings, true));
    ASSERT_TRUE(ahead.LastTrouble().has_value());
    ASSERT_TRUE(itself.LastTrouble().has_value());
    EXPECT_EQ(ahead.LastTrouble()->cause.English(), itself.LastTrouble()->cause.English());
    EXPECT_EQ(ahead.LastTrouble()->file, itself.LastTrouble()->file);
}

TEST_F(StoreOpenedAhead, OnlyAHandlerOfTheSameFileTakesIt) {
    MakeGoodStore();
    platform::TRegistry::OpenAhead();
    const fs::path other = dir / "other.sqlite3";
    {
        platform::TRegistry elsewhere(other);
        ASSERT_TRUE(elsewhere.OpenKey("\\" + kSettings, true));
        elsewhere.WriteInteger("FLeft", 5);
    }
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\" + kSettings, false));
    EXPECT_EQ(reg.ReadInteger("FLeft"), 37);
}

TEST_F(StoreOpenedAhead, OneNoHandlerTookIsClosedAndTheStoreEndsAsOneFile) {
    MakeGoodStore();
    platform::TRegistry::OpenAhead();
    platform::TRegistry::FoldLog();
    EXPECT_EQ(Files(dir.path()), std::set<std::string>{"registry.sqlite3"});
    EXPECT_EQ(RawStore(file).Get(kSettings, "FLeft"), (StoredValue{4, Dword(37)}));
}

}  // namespace
