// The hostile-store campaign: the program's main window, run as a program of
// its own, meets damaged stores and hostile places. Whatever it meets, it
// does not crash, never refuses a close twice, loses no best time to a lock
// that ends before the close, writes nothing into a store that failed its
// check, loses no value that could still be read, and names the file and
// the cause in every message.
//
// The damaged stores come from one fixed seed. `make test` runs a short
// round; TARNHOLLOW_CAMPAIGN_ROUNDS=N runs N rounds of every kind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
    return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : 1;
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
                if (value.first != kSettingsKey) EXPECT_EQ(after.at(value), data);
            }
        }
    }
    // The seed must try both ways out, or the campaign proves little.
    EXPECT_GT(setAside, 0);
    EXPECT_GT(kept, 0);
    std::printf("campaign: %d damaged stores set aside, %d kept in place\n", setAside, kept);
}

}  // namespace
