// Reading and writing values: every value kind against every read, and the
// exact bytes that writes leave in the store file.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/Error.h"
#include "platform/store/TRegistry.h"
#include "support/ErrorOf.h"
#include "support/RawStore.h"

namespace {

using testsupport::Dword;
using testsupport::RawStore;
using testsupport::StoredValue;
using testsupport::Sz;
using testsupport::TempDir;

using testsupport::ErrorOf;

// One stored value with the outcome of each read. An empty error text means that the read must not
// raise. ReadBool has no fields of its own: it must fail just where ReadInteger fails, with the
// same message.
struct KindCase {
    const char* label;
    long long type;  // 0: the value is missing
    std::string data;
    std::string text;        // ReadString's result when textError is empty
    std::string textError;
    int number;              // ReadInteger's result when numberError is empty
    std::string numberError;
};

// googletest picks up this overload by argument lookup and shows the label when a case fails;
// without it the struct would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.label; }

// Both messages name 'V', so the cases have to store and read under that name. This one means that
// the kind does not suit the read; kNoData means that the value is missing, or too long for a
// number.
const std::string kInvalid = "Invalid data type for 'V'";
const std::string kNoData = "Failed to get data for 'V'";

class ValueKinds : public ::testing::TestWithParam<KindCase> {
protected:
    TempDir dir;
    // Built from dir, which must stay declared above it, since members are initialised in the
    // order of their declaration.
    std::filesystem::path file = dir / "registry.sqlite3";
};

TEST_P(ValueKinds, EachReadGivesItsResultOrMessage) {
    const KindCase& c = GetParam();
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    // A second connection puts the value in while reg stays open on the key, so the reads below
    // must fetch it from the file; anything remembered from OpenKey would be out of date. Type 0
    // puts nothing in and leaves a key without the value.
    if (c.type != 0) RawStore(file).Put("K", "V", c.type, c.data);

    EXPECT_EQ(reg.ValueExists("V"), c.type != 0);

    // A missing value is no error for ReadString, which gives "", but it is one for ReadInteger.
    // ErrorOf drops the value read, so the read is made again below when a result is expected.
    EXPECT_EQ(ErrorOf([&] { reg.ReadString("V"); }), c.textError);
    if (c.textError.empty()) {
        EXPECT_EQ(reg.ReadString("V"), c.text);
    }

    EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("V"); }), c.numberError);
    EXPECT_EQ(ErrorOf([&] { reg.ReadBool("V"); }), c.numberError);
    if (c.numberError.empty()) {
        EXPECT_EQ(reg.ReadInteger("V"), c.number);
        // Any number but zero counts as true, so -5, 263 and INT_MIN do too.
        EXPECT_EQ(reg.ReadBool("V"), c.number != 0);
    }
}

// The number reads judge the size before the kind. "hello" with its zero has 6 bytes, more than 4,
// and gives kNoData; "abc" with its zero just fits, so its kind is looked at and gives kInvalid.
// Fewer than 4 bytes are taken as the low ones: 07 01 is 0x0107, or 263. Text ends at its first
// zero byte, or at the end of the data if it has none.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueKinds,
    ::testing::Values(
        KindCase{"missing", 0, "", "", "", 0, kNoData},
        KindCase{"text_of_4_bytes", 1, Sz("abc"), "abc", "", 0, kInvalid},
        KindCase{"text_of_6_bytes", 1, Sz("hello"), "hello", "", 0, kNoData},
        KindCase{"empty_text", 1, Sz(""), "", "", 0, kInvalid},
        KindCase{"text_of_no_bytes", 1, "", "", "", 0, kInvalid},
        KindCase{"text_stops_at_zero", 1, std::string("ab\0cd\0", 6), "ab", "", 0, kNoData},
        KindCase{"text_without_zero", 1, "abc", "abc", "", 0, kInvalid},
        KindCase{"expandable_text", 2, Sz("%HOME%"), "%HOME%", "", 0, kNoData},
        KindCase{"number", 4, Dword(static_cast<std::uint32_t>(-5)), "", kInvalid, -5, ""},
        KindCase{"number_zero", 4, Dword(0), "", kInvalid, 0, ""},
        KindCase{"number_most_negative", 4, Dword(0x80000000u), "", kInvalid, INT_MIN, ""},
        KindCase{"number_of_2_bytes", 4, std::string("\x07\x01", 2), "", kInvalid, 263, ""},
        KindCase{"number_of_8_bytes", 4, Dword(1) + Dword(0), "", kInvalid, 0, kNoData},
        KindCase{"binary_of_4_bytes", 3, Dword(1), "", kInvalid, 0, kInvalid},
        KindCase{"binary_of_10_bytes", 3, std::string(10, 'x'), "", kInvalid, 0, kNoData},
        KindCase{"big_endian_number", 5, Dword(1), "", kInvalid, 0, kInvalid},
        KindCase{"unknown_kind_99", 99, "zz", "", kInvalid, 0, kInvalid}),
    [](const auto& info) { return std::string(info.param.label); });

// Values as a person may leave them with the sqlite3 shell: SQL integers,
// texts and reals instead of the bytes the program writes, and kinds that are
// no whole number. Each is read by its plain meaning where it has one, and is
// an error otherwise; never a number made of a text's bytes.
struct HandEditCase {
    const char* label;
    const char* type;  // SQL literals
    const char* data;
    std::string text;
    std::string textError;
    int number;
    std::string numberError;
};

void PrintTo(const HandEditCase& c, std::ostream* os) { *os << c.label; }

class HandEdits : public ::testing::TestWithParam<HandEditCase> {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "registry.sqlite3";
};

TEST_P(HandEdits, ReadByTheirPlainMeaningOrRaise) {
    const HandEditCase& c = GetParam();
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    // Type and data go into the statement as SQL literals, so each case chooses how SQLite stores
    // them: 100 as an integer, '100' as a text, 1.5 as a real, X'..' as a blob.
    RawStore(file).Exec(std::string("INSERT INTO reg_value VALUES ('K', 'V', ") + c.type + ", " +
                        c.data + ")");

    // The value exists even in the cases where both reads refuse it; ValueExists does not depend
    // on a usable kind.
    EXPECT_TRUE(reg.ValueExists("V"));
    EXPECT_EQ(ErrorOf([&] { reg.ReadString("V"); }), c.textError);
    if (c.textError.empty()) {
        EXPECT_EQ(reg.ReadString("V"), c.text);
    }
    // The stored kind decides which read applies, not the look of the data: 30 under kind 1 is the
    // text "30" and still no number.
    EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("V"); }), c.numberError);
    if (c.numberError.empty()) {
        EXPECT_EQ(reg.ReadInteger("V"), c.number);
    }
}

// With the type column declared INTEGER, SQLite turns '4' into 4 on insert, while 4.5 and
// 'REG_DWORD' stay as they are and match no kind. 4294967300 is 2^32 + 4; cut to 32 bits it would
// become 4 and pass for a number, so the kind has to be compared at full width. The data column is
// a BLOB and converts nothing, so '100' stays a text and 100.0 a real, and kind 4 refuses both.
INSTANTIATE_TEST_SUITE_P(
    Table, HandEdits,
    ::testing::Values(
        HandEditCase{"number_as_integer", "4", "100", "", kInvalid, 100, ""},
        HandEditCase{"number_as_negative_integer", "4", "-7", "", kInvalid, -7, ""},
        HandEditCase{"number_as_most_negative_integer", "4", "-2147483648", "", kInvalid, INT_MIN,
                     ""},
        HandEditCase{"number_as_largest_integer", "4", "2147483647", "", kInvalid, INT_MAX, ""},
        // Beyond 32 bits a number needs more than 4 bytes.
        HandEditCase{"number_as_too_large_integer", "4", "2147483648", "", kInvalid, 0, kNoData},
        HandEditCase{"number_as_too_small_integer", "4", "-2147483649", "", kInvalid, 0, kNoData},
        HandEditCase{"number_as_text", "4", "'100'", "", kInvalid, 0, kInvalid},
        HandEditCase{"number_as_real", "4", "1.5", "", kInvalid, 0, kInvalid},
        HandEditCase{"number_as_whole_real", "4", "100.0", "", kInvalid, 0, kInvalid},
        HandEditCase{"number_kind_as_text", "'4'", "100", "", kInvalid, 100, ""},
        HandEditCase{"text_as_text", "1", "'Skilled'", "Skilled", "", 0, kNoData},
        HandEditCase{"text_as_short_text", "1", "'abc'", "abc", "", 0, kInvalid},
        HandEditCase{"text_as_integer", "1", "30", "30", "", 0, kInvalid},
        HandEditCase{"text_as_negative_integer", "2", "-30", "-30", "", 0, kInvalid},
        HandEditCase{"text_as_real", "1", "2.5", "", kInvalid, 0, kInvalid},
        HandEditCase{"binary_as_integer", "3", "1", "", kInvalid, 0, kInvalid},
        HandEditCase{"kind_no_whole_number", "4.5", "X'01000000'", "", kInvalid, 0, kInvalid},
        HandEditCase{"kind_beyond_32_bits", "4294967300", "X'01000000'", "", kInvalid, 0,
                     kInvalid},
        HandEditCase{"kind_as_word", "'REG_DWORD'", "X'01000000'", "", kInvalid, 0, kInvalid}),
    [](const auto& info) { return std::string(info.param.label); });

class RegistryValues : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "registry.sqlite3";
};

TEST_F(RegistryValues, WritesStoreTheFixedFormat) {
    {
        // The inner scope ends the writer's life before the checks, so they see what remains in
        // the file once it is closed.
        platform::TRegistry reg(file);
        ASSERT_TRUE(reg.OpenKey("\\Software\\Korvane-Hub\\Tarnhollow\\Settings", true));
        reg.WriteString("LastGame", "Skilled");
        reg.WriteString("Empty", "");
        // c3 ab is one letter in UTF-8; both bytes must reach the file unchanged.
        reg.WriteString("Accented", "Zo\xc3\xab");
        reg.WriteInteger("FLeft", -2);
        // Four different bytes make the byte order visible: the lowest comes first, giving 04 03
        // 02 01. In the same way -2, which is 0xfffffffe, is stored as fe ff ff ff.
        reg.WriteInteger("FTop", 0x01020304);
        reg.WriteBool("Clearing", true);
        reg.WriteBool("Mark", false);
    }
    RawStore raw(file);
    const std::string key = "Software\\Korvane-Hub\\Tarnhollow\\Settings";
    EXPECT_EQ(raw.Get(key, "LastGame"), (StoredValue{1, Sz("Skilled")}));
    EXPECT_EQ(raw.Get(key, "Empty"), (StoredValue{1, Sz("")}));
    EXPECT_EQ(raw.Get(key, "Accented"), (StoredValue{1, Sz("Zo\xc3\xab")}));
    // A plain literal works for these two numbers because they hold no zero byte, at which a
    // string made from it would end. The numbers 1 and 0 need Dword.
    EXPECT_EQ(raw.Get(key, "FLeft"), (StoredValue{4, "\xfe\xff\xff\xff"}));
    EXPECT_EQ(raw.Get(key, "FTop"), (StoredValue{4, "\x04\x03\x02\x01"}));
    EXPECT_EQ(raw.Get(key, "Clearing"), (StoredValue{4, Dword(1)}));
    EXPECT_EQ(raw.Get(key, "Mark"), (StoredValue{4, Dword(0)}));
    // Grouping leaves one row for each storage class in use, so a single "blob" speaks for all
    // seven values.
    EXPECT_EQ(raw.Column("SELECT typeof(data) FROM reg_value GROUP BY 1"),
              std::vector<std::string>{"blob"});
    // Every key below the root has its own row, without the leading "\".
    EXPECT_EQ(raw.KeyPaths(), (std::vector<std::string>{
                                  "Software", "Software\\Korvane-Hub",
                                  "Software\\Korvane-Hub\\Tarnhollow",
                                  "Software\\Korvane-Hub\\Tarnhollow\\Settings"}));
    // SQLite records write-ahead logging in the file itself, so this new connection sees the mode
    // that the registry chose.
    EXPECT_EQ(raw.Column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(RegistryValues, ValuesRoundTripAndAWriteReplacesTheKind) {
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    reg.WriteString("V", "text");
    EXPECT_EQ(reg.ReadString("V"), "text");
    reg.WriteInteger("V", INT_MIN);
    EXPECT_EQ(reg.ReadInteger("V"), INT_MIN);
    // The write changed the kind along with the data, so the read that worked two steps earlier
    // now refuses the value.
    EXPECT_EQ(ErrorOf([&] { reg.ReadString("V"); }), kInvalid);
    reg.WriteBool("V", true);
    EXPECT_TRUE(reg.ReadBool("V"));
    // Three writes of different kinds leave one row, not one for each kind.
    EXPECT_EQ(RawStore(file).ValueNames("K"), std::vector<std::string>{"V"});
}

TEST_F(RegistryValues, ValueNamesIgnoreLetterCase) {
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    reg.WriteInteger("FLeft", 7);
    EXPECT_TRUE(reg.ValueExists("fleft"));
    EXPECT_EQ(reg.ReadInteger("FLEFT"), 7);
    // Replaces the data of the existing row. Were letter case to count, this would add a second
    // value and the next read would still give 7.
    reg.WriteInteger("fLEFT", 8);
    EXPECT_EQ(reg.ReadInteger("FLeft"), 8);
    // One value, under the name it was first written with.
    EXPECT_EQ(RawStore(file).ValueNames("K"), std::vector<std::string>{"FLeft"});
}

TEST_F(RegistryValues, ValuesOfAKeyOpenedInAnotherCaseAreTheSame) {
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Korvane-Hub", true));
    reg.WriteString("V", "one");
    // With false no key is created, so success here means that the existing key was matched in
    // spite of its letter case.
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\korvane-hub", false));
    EXPECT_EQ(reg.ReadString("v"), "one");
    reg.WriteString("V", "two");
    // Looked up under the first spelling, the row shows the second write, so both spellings lead
    // to one key.
    EXPECT_EQ(RawStore(file).Get("Software\\Korvane-Hub", "V"), (StoredValue{1, Sz("two")}));
}

// Without an open key the reads behave as for a missing value: "" for text, an error for a number.
// A write has no such quiet outcome and raises, so a lost value cannot go unnoticed.
TEST_F(RegistryValues, WithNoKeyOpenNothingIsFoundAndNothingWritten) {
    platform::TRegistry reg(file);
    EXPECT_FALSE(reg.ValueExists("V"));
    EXPECT_EQ(reg.ReadString("V"), "");
    EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("V"); }), kNoData);
    EXPECT_EQ(ErrorOf([&] { reg.WriteString("V", "x"); }), "Failed to set data for 'V'");
    EXPECT_EQ(ErrorOf([&] { reg.WriteInteger("V", 1); }), "Failed to set data for 'V'");
    EXPECT_EQ(ErrorOf([&] { reg.WriteBool("V", true); }), "Failed to set data for 'V'");

    // Choosing the root closes the key that was open.
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    // A write to V was possible until this call. Afterwards there is no current path, and callers
    // must open a key again before they write.
    reg.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(reg.RootKey(), platform::HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(reg.CurrentPath().has_value());
    EXPECT_EQ(ErrorOf([&] { reg.WriteString("V", "x"); }), "Failed to set data for 'V'");
}

TEST_F(RegistryValues, AStoreMadeElsewhereWithTheFixedSchemaIsRead) {
    {
        // Another program (or a person with the sqlite3 shell) may have made
        // the store; only its format is shared.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // Collation NOCASE on the path, key and name columns is what lets the other spellings
        // below find these rows. The blob 2a000000 is 42 with its lowest byte first.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE reg_key (path TEXT PRIMARY KEY COLLATE NOCASE);"
                               "CREATE TABLE reg_value (key TEXT NOT NULL COLLATE NOCASE "
                               "REFERENCES reg_key(path), name TEXT NOT NULL COLLATE NOCASE, "
                               "type INTEGER NOT NULL, data BLOB NOT NULL, "
                               "PRIMARY KEY (key, name));"
                               "INSERT INTO reg_key VALUES ('A'), ('A\\B');"
                               "INSERT INTO reg_value VALUES ('A\\B', 'N', 4, x'2a000000');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    platform::TRegistry reg(file);
    // Opened without leave to create, so the key must come from the tables made above and not from
    // a new one.
    ASSERT_TRUE(reg.OpenKey("\\a\\b", false));
    EXPECT_EQ(reg.ReadInteger("n"), 42);
}

}  // namespace
