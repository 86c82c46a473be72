// Writes made together: one transaction that still keeps the writes before
// a refused one, whether the refusal comes at the write or at the commit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/TRegistry.h"
#include "support/ErrorOf.h"
#include "support/RawStore.h"

namespace {

using testsupport::Dword;
using testsupport::ErrorOf;
using testsupport::RawStore;
using testsupport::StoredValue;
using testsupport::TempDir;

class WriteTogether : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(reg.OpenKey("\\K", true)); }

    // Writes A, B, C and D, each its letter's number, together.
    std::string WriteFour() {
        return ErrorOf([&] {
            reg.WriteTogether([&] {
                for (const char* name : {"A", "B", "C", "D"}) reg.WriteInteger(name, name[0]);
            });
        });
    }
    std::vector<std::string> Stored() { return RawStore(file).ValueNames("K"); }

    TempDir dir;
    std::filesystem::path file = dir / "registry.sqlite3";
    platform::TRegistry reg{file};
};

TEST_F(WriteTogether, AllWritesAreStored) {
    EXPECT_EQ(WriteFour(), "");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(RawStore(file).Get("K", "D"), (StoredValue{4, Dword('D')}));
}

TEST_F(WriteTogether, ARefusedWriteKeepsTheWritesBeforeIt) {
    RawStore(file).Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON reg_value WHEN NEW.name = 'C' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(WriteFour(), "Failed to set data for 'C'");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(WriteTogether, ACommitThatFailsKeepsWhatTheStoreTakesOneByOne) {
    // A check that waits for the commit: writing C leaves a row that breaks
    // a deferred reference, so the transaction as a whole cannot commit.
    RawStore(file).Exec(
        "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
        "CREATE TABLE child (id INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY DEFERRED);"
        "CREATE TRIGGER dangle AFTER INSERT ON reg_value WHEN NEW.name = 'C' "
        "BEGIN INSERT INTO child VALUES (42); END");
    EXPECT_EQ(WriteFour(), "Failed to set data for 'C'");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(RawStore(file).Column("SELECT count(*) FROM child"), std::vector<std::string>{"0"});
    // The object stays usable.
    reg.WriteInteger("E", 5);
    EXPECT_EQ(reg.ReadInteger("E"), 5);
}

TEST_F(WriteTogether, AStoreHeldBusyRefusesTheFirstWriteAndStoresNothing) {
    RawStore other(file);
    other.Exec("BEGIN IMMEDIATE");
    EXPECT_EQ(WriteFour(), "Failed to set data for 'A'");
    other.Exec("COMMIT");
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(WriteFour(), "");
    EXPECT_EQ(Stored().size(), 4u);
}

TEST_F(WriteTogether, NestedWritesBelongToTheOuterTransaction) {
    reg.WriteTogether([&] {
        reg.WriteInteger("A", 1);
        reg.WriteTogether([&] { reg.WriteInteger("B", 2); });
        EXPECT_TRUE(RawStore(file).ValueNames("K").empty()) << "seen before the outer end";
    });
    EXPECT_EQ(Stored(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
