// Several programs on one store: one killed in the middle of its writes, two
// writing the same values at once. Children are forked; each opens its own
// store objects after the fork.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/TRegistry.h"
#include "support/RawStore.h"

namespace {

using testsupport::Dword;
using testsupport::RawStore;
using testsupport::StoredValue;
using testsupport::TempDir;

std::string SubKeyOf(int i) { return "Sub" + std::to_string(i / 25); }

// Writes numbered values for ever, a new subkey every 25 values, and reports
// the number of each completed write on `out`.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, const std::string& key,
                                   int out) {
    try {
        platform::TRegistry reg(file);
        for (std::int32_t i = 0;; ++i) {
            if (i % 25 == 0 && !reg.OpenKey(key + "\\" + SubKeyOf(i), true)) _exit(3);
            reg.WriteInteger("v" + std::to_string(i), i);
            reg.WriteString("s" + std::to_string(i), std::string(100 + i % 300, 'a' + i % 26));
            if (write(out, &i, sizeof i) != sizeof i) _exit(4);
        }
    } catch (...) {
        _exit(2);
    }
}

TEST(RegistryProcesses, AKilledWriterLeavesAnIntactStoreWithEveryCompletedWrite) {
    TempDir dir;
    const auto file = dir / "registry.sqlite3";
    // Kill points spread so that some land inside a key creation, some
    // inside a value write.
    const int killAfter[] = {1, 37, 150, 401, 999};
    for (int round = 0; round < 5; ++round) {
        const std::string key = "\\Round" + std::to_string(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(file, key, fds[1]);
        }
        close(fds[1]);

        std::int32_t last = -1;
        std::int32_t reported = 0;
        bool killed = false;
        while (read(fds[0], &reported, sizeof reported) == sizeof reported) {
            last = reported;
            if (!killed && last >= killAfter[round]) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, status " << status;

        RawStore raw(file);
        ASSERT_EQ(raw.IntegrityCheck(), "ok") << "round " << round;
        ASSERT_EQ(raw.Column("PRAGMA foreign_key_check"), std::vector<std::string>{});
        const std::string stored = key.substr(1);
        for (std::int32_t i = 0; i <= last; ++i) {
            const std::string sub = stored + "\\" + SubKeyOf(i);
            ASSERT_EQ(raw.Get(sub, "v" + std::to_string(i)),
                      (StoredValue{4, Dword(static_cast<std::uint32_t>(i))}))
                << "round " << round << ", write " << i << " of " << last;
            ASSERT_TRUE(raw.Get(sub, "s" + std::to_string(i)).has_value());
        }
    }
    // The store stays usable for the next program.
    platform::TRegistry reg(file);
    ASSERT_TRUE(reg.OpenKey("\\Round0\\Sub0", false));
    EXPECT_EQ(reg.ReadInteger("v0"), 0);
}

// What a start and a close do, packed together: make sure of the keys, then
// write the six settings.
int StartAndClose(const std::filesystem::path& file, int who) {
    try {
        platform::TRegistry reg(file);
        for (const char* path : {"\\Software\\Korvane-Hub", "\\Software\\Korvane-Hub\\Tarnhollow",
                                 "\\Software\\Korvane-Hub\\Tarnhollow\\Novice",
                                 "\\Software\\Korvane-Hub\\Tarnhollow\\Settings"}) {
            if (!reg.OpenKey(path, true)) return 3;
        }
        reg.WriteInteger("FLeft", who);
        reg.WriteInteger("FTop", who * 10);
        reg.WriteString("LastGame", who == 1 ? "Novice" : "Godlike");
        reg.WriteBool("Clearing", who == 1);
        reg.WriteBool("Mark", who == 1);
        reg.WriteBool("FlagProtection", who == 1);
        if (reg.ReadString("LastGame").empty()) return 4;
        return 0;
    } catch (...) {
        return 2;
    }
}

TEST(RegistryProcesses, TwoWritersAtOnceBothSucceedAndTheStoreStaysIntact) {
    // Fresh stores each round, so the two also race to create the file.
    for (int round = 0; round < 3; ++round) {
        TempDir dir;
        const auto file = dir / "tarnhollow" / "registry.sqlite3";
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t children[2];
        for (int who = 1; who <= 2; ++who) {
            children[who - 1] = fork();
            ASSERT_GE(children[who - 1], 0);
            if (children[who - 1] == 0) {
                close(go[1]);
                char byte;
                if (read(go[0], &byte, 1) != 1) _exit(5);
                for (int i = 0; i < 100; ++i) {
                    if (const int rc = StartAndClose(file, who)) _exit(rc);
                }
                _exit(0);
            }
        }
        close(go[0]);
        ASSERT_EQ(write(go[1], "gg", 2), 2);  // both start together
        close(go[1]);
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "round " << round << ", status " << status;
        }

        RawStore raw(file);
        EXPECT_EQ(raw.IntegrityCheck(), "ok");
        EXPECT_EQ(raw.KeyPaths().size(), 5u);  // Software and the four below it, once each
        const std::string settings = "Software\\Korvane-Hub\\Tarnhollow\\Settings";
        const auto left = raw.Get(settings, "FLeft");
        ASSERT_TRUE(left.has_value());
        EXPECT_TRUE(left->data == Dword(1) || left->data == Dword(2));
        EXPECT_EQ(raw.ValueNames(settings).size(), 6u);
    }
}

}  // namespace
