/*
 * Runs the start-up read and the closing write of the window settings against a real SQLite file
 * that each test has to itself. Tests plant rows through RawStore, call ReadSettings on a
 * FakeWindow and compare the recorded calls, so order counts as much as values; after
 * WriteSettings they look at the rows. RawStore opens only an existing file, so Seeded, which lets
 * a first read create it, has to run before Put or FailWritesOf. A SettledSettings filled by a
 * read and handed to the write limits which values the close stores.
 */
#include "records/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "records/StoreKeys.h"

namespace {

using testsupport::Dword;
using testsupport::RawStore;
using testsupport::StoredValue;
using testsupport::Sz;
using Calls = std::vector<std::string>;

// The full path from Software down, as the key column holds it. It has to match the key that the
// records code makes, or planted values would not be found.
const std::string kSettings = "Software\\Korvane-Hub\\Tarnhollow\\Settings";

// Records what the start-up read does to the window, in order.
class FakeWindow : public records::SettingsTarget {
public:
    void SetLeft(int left) override { calls.push_back("left " + std::to_string(left)); }
    void SetTop(int top) override { calls.push_back("top " + std::to_string(top)); }
    void SetOuterSize(int width, int height) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }
    void PlaceAsDesigned() override { calls.push_back("designed"); }
    void PlaceDesktopCentred() override { calls.push_back("centred"); }
    void SetGameName(const std::string& name) override { calls.push_back("game " + name); }
    void SetOption(records::Option option, bool on) override {
        // The option's number is the index here, so the names must stay in the order of
        // records::Option. An option added there needs a name here, or the index runs past the
        // array.
        const char* names[] = {"Clearing", "Mark", "FlagProtection"};
        calls.push_back(std::string(names[static_cast<int>(option)]) + (on ? " on" : " off"));
    }
    Calls calls;
};

class Settings : public RecordsStore {
protected:
    // Makes the keys as a first start would, then plants values.
    RawStore& Seeded() {
        // This read is made for its side effect, the file with its keys and tables; its calls are
        // dropped. Only then can RawStore open the file.
        FakeWindow first;
        records::ReadSettings(first);
        raw_.emplace(file);
        return *raw_;
    }
    // Each read gets a new window, so calls from an earlier read in the same test never mix in. An
    // error thrown by the read loses the window, so the failure tests hold one of their own.
    Calls Read() {
        FakeWindow window;
        records::ReadSettings(window);
        return window.calls;
    }

private:
    // Keeps the connection behind Seeded's reference open until the test ends. As a member of the
    // derived class it is destroyed before the base's temporary folder, so the file is closed
    // before it is deleted.
    std::optional<RawStore> raw_;
};

// In call order. With no position stored there is one centred call and no left, top or size; tests
// with a stored position swap out this first entry and keep the rest.
const Calls kDefaults = {"centred", "game Professional", "Clearing on", "Mark on",
                         "FlagProtection on"};

TEST_F(Settings, FirstStartMakesTheSevenKeysAndReadsTheDefaults) {
    EXPECT_EQ(Read(), kDefaults);
    RawStore raw(file);
    EXPECT_EQ(raw.KeyPaths(), (std::vector<std::string>{
                                  "Software",
                                  "Software\\Korvane-Hub",
                                  "Software\\Korvane-Hub\\Tarnhollow",
                                  "Software\\Korvane-Hub\\Tarnhollow\\Godlike",
                                  "Software\\Korvane-Hub\\Tarnhollow\\Novice",
                                  "Software\\Korvane-Hub\\Tarnhollow\\Professional",
                                  "Software\\Korvane-Hub\\Tarnhollow\\Settings",
                                  "Software\\Korvane-Hub\\Tarnhollow\\Skilled",
                              }));
    // Defaults are used without being stored: the keys exist, but no value row does.
    EXPECT_EQ(raw.Column("SELECT count(*) FROM reg_value"), std::vector<std::string>{"0"});
    // A second start finds them all and adds nothing.
    EXPECT_EQ(Read(), kDefaults);
    // Eight paths are Software itself and the seven keys below it.
    EXPECT_EQ(raw.KeyPaths().size(), 8u);
}

struct PositionCase {
    const char* label;
    // An empty optional means the value is not planted at all, which is different from planting
    // zero.
    std::optional<int> left, top;
    Calls expected;  // the position part of the calls
};

// GoogleTest finds this by the argument's type and prints the label for a failing case, where it
// would otherwise dump the struct's bytes.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.label; }

class StoredPosition : public Settings, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(StoredPosition, BothValuesPlaceTheWindowExactlyElseItIsCentred) {
    const PositionCase& c = GetParam();
    RawStore& raw = Seeded();
    // The cast keeps the bit pattern: -3000 is stored as 4294964296, and the read has to give
    // -3000 back.
    if (c.left) raw.Put(kSettings, "FLeft", 4, Dword(static_cast<std::uint32_t>(*c.left)));
    if (c.top) raw.Put(kSettings, "FTop", 4, Dword(static_cast<std::uint32_t>(*c.top)));
    Calls expected = c.expected;
    // Skips the centred entry of the defaults, because the case's own position calls take its
    // place.
    expected.insert(expected.end(), kDefaults.begin() + 1, kDefaults.end());
    EXPECT_EQ(Read(), expected);
}

// With only FLeft stored no "left 120" is expected, so both values must be known to exist before
// either is applied. The off_screen row shows that positions are passed on without being clamped
// to a screen. The labels become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredPosition,
    ::testing::Values(
        PositionCase{"both", 120, 80, {"left 120", "top 80", "size 629x380", "designed"}},
        PositionCase{"off_screen", -3000, 50000,
                     {"left -3000", "top 50000", "size 629x380", "designed"}},
        PositionCase{"only_left", 120, std::nullopt, {"centred"}},
        PositionCase{"only_top", std::nullopt, 80, {"centred"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Settings, LastGameIsTakenAsStoredWhateverItSays) {
    RawStore& raw = Seeded();
    for (const std::string stored : {"Novice", "", "Unranked", "Nonsense"}) {
        raw.Put(kSettings, "LastGame", 1, Sz(stored));
        // The game is the second call only because no position is stored. With one, four calls
        // come first and it would be at index 4.
        EXPECT_EQ(Read().at(1), "game " + stored);
    }
    raw.Put(kSettings, "LastGame", 2, Sz("Skilled"));  // expandable text reads as text
    EXPECT_EQ(Read().at(1), "game Skilled");
}

TEST_F(Settings, AnyStoredNumberButZeroTurnsAnOptionOn) {
    RawStore& raw = Seeded();
    raw.Put(kSettings, "Clearing", 4, Dword(0));
    raw.Put(kSettings, "Mark", 4, Dword(5));
    // As a signed number this is -1, so a check for greater than zero would wrongly turn the
    // option off.
    raw.Put(kSettings, "FlagProtection", 4, Dword(0xFFFFFFFFu));
    EXPECT_EQ(Read(), (Calls{"centred", "game Professional", "Clearing off", "Mark on",
                             "FlagProtection on"}));
    // The second round flips each option. On is also the default, so it is the off results that
    // prove the stored numbers are read.
    raw.Put(kSettings, "Clearing", 4, Dword(5));
    raw.Put(kSettings, "Mark", 4, Dword(0));
    raw.Put(kSettings, "FlagProtection", 4, Dword(0));
    EXPECT_EQ(Read(), (Calls{"centred", "game Professional", "Clearing on", "Mark off",
                             "FlagProtection off"}));
}

struct WrongKindCase {
    const char* value;
    long long type;
    std::string data;
    std::string message;
    Calls before;  // what took effect before the error
};

void PrintTo(const WrongKindCase& c, std::ostream* os) { *os << c.value << " kind " << c.type; }

class SettingWrongKind : public Settings, public ::testing::WithParamInterface<WrongKindCase> {};

// Every value is stored right; then the one under test gets the wrong kind.
TEST_P(SettingWrongKind, ReadStopsThereAfterTheEarlierEffects) {
    const WrongKindCase& c = GetParam();
    RawStore& raw = Seeded();
    raw.Put(kSettings, "FLeft", 4, Dword(10));
    raw.Put(kSettings, "FTop", 4, Dword(20));
    raw.Put(kSettings, "LastGame", 1, Sz("Novice"));
    raw.Put(kSettings, "Clearing", 4, Dword(0));
    raw.Put(kSettings, "Mark", 4, Dword(0));
    raw.Put(kSettings, "FlagProtection", 4, Dword(0));
    // Takes the place of the good row planted above for the same name, so exactly one value is
    // wrong and the other five are valid.
    raw.Put(kSettings, c.value, c.type, c.data);

    // Declared outside the lambda so that the calls made before the error can still be compared
    // after it.
    FakeWindow window;
    EXPECT_EQ(ErrorOf([&] { records::ReadSettings(window); }), c.message);
    EXPECT_EQ(window.calls, c.before);
}

const Calls kPlaced = {"left 10", "top 20", "size 629x380", "designed"};
// Takes its first list by value, so kPlaced itself stays unchanged and can be the start of several
// cases.
Calls Plus(Calls calls, const Calls& more) {
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

// The size decides which message comes for a number: more than 4 bytes fails to fetch, while up to
// 4 bytes of another kind is an invalid type. Sz("12345") is 6 bytes and gives the first, Sz("12")
// is 3 bytes and gives the second; 8 bytes fail even with the right kind. The FTop rows expect
// "left 10", so the left edge is applied before the top is read.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingWrongKind,
    ::testing::Values(
        WrongKindCase{"FLeft", 1, Sz("12"), "Invalid data type for 'FLeft'", {}},
        WrongKindCase{"FLeft", 4, Dword(1) + Dword(0), "Failed to get data for 'FLeft'", {}},
        WrongKindCase{"FTop", 1, Sz("12345"), "Failed to get data for 'FTop'", {"left 10"}},
        WrongKindCase{"FTop", 3, "\x01", "Invalid data type for 'FTop'", {"left 10"}},
        WrongKindCase{"LastGame", 4, Dword(1), "Invalid data type for 'LastGame'", kPlaced},
        WrongKindCase{"Clearing", 1, Sz("1"), "Invalid data type for 'Clearing'",
                      Plus(kPlaced, {"game Novice"})},
        WrongKindCase{"Mark", 1, Sz("on"), "Invalid data type for 'Mark'",
                      Plus(kPlaced, {"game Novice", "Clearing off"})},
        WrongKindCase{"FlagProtection", 1, Sz("yes, please"),
                      "Failed to get data for 'FlagProtection'",
                      Plus(kPlaced, {"game Novice", "Clearing off", "Mark off"})}));

TEST_F(Settings, AStoreThatCannotBeOpenedStopsTheStartWithItsFirstKey) {
    MakeStoreUnusable();
    FakeWindow window;
    EXPECT_EQ(ErrorOf([&] { records::ReadSettings(window); }), "Failed to create key Korvane-Hub");
    // The keys are made before anything is applied, so the window is not even centred.
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(Settings, CloseWritesTheSixValuesInTheirKinds) {
    records::WriteSettings({-40, 1200, "Unranked", false, true, false});
    RawStore raw(file);
    // -40 is stored as the bytes D8 FF FF FF, the same 4-byte kind as a positive position.
    EXPECT_EQ(raw.Get(kSettings, "FLeft"), (StoredValue{4, Dword(static_cast<std::uint32_t>(-40))}));
    EXPECT_EQ(raw.Get(kSettings, "FTop"), (StoredValue{4, Dword(1200)}));
    EXPECT_EQ(raw.Get(kSettings, "LastGame"), (StoredValue{1, Sz("Unranked")}));
    EXPECT_EQ(raw.Get(kSettings, "Clearing"), (StoredValue{4, Dword(0)}));
    EXPECT_EQ(raw.Get(kSettings, "Mark"), (StoredValue{4, Dword(1)}));
    EXPECT_EQ(raw.Get(kSettings, "FlagProtection"), (StoredValue{4, Dword(0)}));

    // The next start reads back what the close wrote.
    EXPECT_EQ(Read(), (Calls{"left -40", "top 1200", "size 629x380", "designed", "game Unranked",
                             "Clearing off", "Mark on", "FlagProtection off"}));
}

// With nothing to write, nothing is lost and nothing is said. With values to
// write, the player learns that they were not stored, and why.
TEST_F(Settings, CloseWithoutAccessRaisesOnlyWhenItHadValuesToWrite) {
    MakeStoreUnusable();
    // An empty SettledSettings marks no value for writing, so the unusable store goes unnoticed.
    EXPECT_NO_THROW(records::WriteSettings({1, 2, "Novice", true, true, true}, {}));
    // Only Mark is marked, so the error must name Mark. Naming FLeft would mean that unmarked
    // values were tried as well.
    records::SettledSettings onlyMark;
    onlyMark.mark = true;
    try {
        records::WriteSettings({1, 2, "Novice", true, true, true}, onlyMark);
        ADD_FAILURE() << "nothing raised";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'Mark'");
        EXPECT_NE(error.Detail().find("Store file: " + (dir / "plain").string()), std::string::npos)
            << error.Detail();
        EXPECT_NE(error.Detail().find("Cause: a part of the path is a file, not a folder."),
                  std::string::npos)
            << error.Detail();
    }
    // Without the second argument all six values are written, and FLeft is the first to fail.
    EXPECT_EQ(ErrorOf([] { records::WriteSettings({1, 2, "Novice", true, true, true}); }),
              "Failed to set data for 'FLeft'");
    // The failed attempts must not leave a store file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "plain" / "registry.sqlite3"));
}

TEST_F(Settings, AFailingCloseWriteKeepsTheValuesBeforeIt) {
    // FailWritesOf adds triggers to reg_value, so the table has to exist first.
    Seeded();
    FailWritesOf("LastGame");
    EXPECT_EQ(ErrorOf([] { records::WriteSettings({5, 6, "Skilled", false, false, false}); }),
              "Failed to set data for 'LastGame'");
    // The writes are not undone as a group: FLeft and FTop stay, and nothing after LastGame is
    // tried.
    EXPECT_EQ(RawStore(file).ValueNames(kSettings), (std::vector<std::string>{"FLeft", "FTop"}));
}

// A start-up read stopped by a value of the wrong kind: the close writes the
// values the read got to, the broken one in its right kind, and leaves the
// later ones as stored, since this run never saw them.
TEST_F(Settings, ACloseAfterAStoppedReadKeepsTheValuesTheReadNeverReached) {
    RawStore& raw = Seeded();
    raw.Put(kSettings, "FLeft", 4, Dword(10));
    raw.Put(kSettings, "FTop", 4, Dword(20));
    raw.Put(kSettings, "LastGame", 1, Sz("Novice"));
    raw.Put(kSettings, "Clearing", 4, Dword(0));
    raw.Put(kSettings, "Mark", 1, Sz("off"));
    raw.Put(kSettings, "FlagProtection", 4, Dword(0));

    FakeWindow window;
    // Passed to the read by the test so that it keeps what was reached even though the read ends
    // in an exception.
    records::SettledSettings settled;
    EXPECT_EQ(ErrorOf([&] { records::ReadSettings(window, settled); }),
              "Invalid data type for 'Mark'");
    // FlagProtection is given as true here but must still be 0 below, because the read stopped at
    // Mark. Mark itself counts as reached and is replaced by a number.
    records::WriteSettings({10, 20, "Skilled", false, true, true}, settled);

    EXPECT_EQ(raw.Get(kSettings, "FLeft"), (StoredValue{4, Dword(10)}));
    EXPECT_EQ(raw.Get(kSettings, "LastGame"), (StoredValue{1, Sz("Skilled")}));
    EXPECT_EQ(raw.Get(kSettings, "Clearing"), (StoredValue{4, Dword(0)}));
    EXPECT_EQ(raw.Get(kSettings, "Mark"), (StoredValue{4, Dword(1)}));
    EXPECT_EQ(raw.Get(kSettings, "FlagProtection"), (StoredValue{4, Dword(0)}));
}

}  // namespace
