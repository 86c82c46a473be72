// Two copies of the program closing at the same moment: forked children write
// their settings over and over while this process looks at the store. Every
// look must find one copy's six settings, never a mix of both.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "StoreFixture.h"
#include "records/Settings.h"

namespace {

using testsupport::RawStore;

const std::string kSettings = "Software\\Korvane-Hub\\Tarnhollow\\Settings";

// The two copies differ in each of the six settings, so a mix of them can't equal either one.
const records::ClosingSettings kCopies[2] = {
    {11, 110, "Novice", true, true, true},
    {22, 220, "Godlike", false, false, false},
};

// The six values as one snapshot: name -> hex of the data.
using Snapshot = std::map<std::string, std::string>;

// Gives the text that SQLite's hex() makes of the stored bytes: capital digits, numbers lowest
// byte first, and the game name with its closing zero. A top of 220 is 0xDC and becomes
// "DC000000".
Snapshot Expected(const records::ClosingSettings& s) {
    auto dword = [](int v) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", v & 0xff, (v >> 8) & 0xff,
                      (v >> 16) & 0xff, (v >> 24) & 0xff);
        return std::string(hex);
    };
    std::string game;
    for (unsigned char ch : s.gameName + '\0') {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", ch);
        game += hex;
    }
    return {{"FLeft", dword(s.left)},          {"FTop", dword(s.top)},
            {"LastGame", game},                {"Clearing", dword(s.clearing)},
            {"Mark", dword(s.mark)},           {"FlagProtection", dword(s.flagProtection)}};
}

Snapshot Look(RawStore& raw) {
    // One read transaction: what one moment of the store holds.
    raw.Exec("BEGIN");
    Snapshot seen;
    for (const std::string& row :
         raw.Column("SELECT name || '=' || hex(data) FROM reg_value WHERE key = '" + kSettings +
                    "'")) {
        const auto at = row.find('=');
        seen[row.substr(0, at)] = row.substr(at + 1);
    }
    raw.Exec("COMMIT");
    return seen;
}

class SettingsProcesses : public RecordsStore {};

TEST_F(SettingsProcesses, TwoCopiesClosingAtOnceLeaveOneCopysSettings) {
    records::WriteSettings(kCopies[0]);
    const Snapshot first = Expected(kCopies[0]);
    const Snapshot second = Expected(kCopies[1]);

    int go[2];
    ASSERT_EQ(pipe(go), 0);
    // The second copy closes once more after the first has ended, so that its
    // settings are known to land however the two were scheduled meanwhile.
    int firstDone[2];
    ASSERT_EQ(pipe(firstDone), 0);
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = fork();
        ASSERT_GE(children[who], 0);
        if (children[who] == 0) {
            close(go[1]);
            close(firstDone[who]);  // the first keeps the writing end, the second the reading end
            char byte;
            if (read(go[0], &byte, 1) != 1) _exit(5);
            try {
                for (int i = 0; i < 150; ++i) records::WriteSettings(kCopies[who]);
                if (who == 1) {
                    while (read(firstDone[0], &byte, 1) > 0) {
                    }
                    records::WriteSettings(kCopies[who]);
                }
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
    }
    close(firstDone[0]);
    close(firstDone[1]);
    close(go[0]);
    ASSERT_EQ(write(go[1], "gg", 2), 2);  // both start together
    close(go[1]);

    RawStore raw(file);
    int looks = 0;
    int mixed = 0;
    std::string example;
    int running = 2;
    while (running > 0) {
        const Snapshot seen = Look(raw);
        ++looks;
        if (seen != first && seen != second) {
            if (mixed++ == 0) {
                for (const auto& [name, hex] : seen) example += name + "=" + hex + " ";
            }
        }
        for (pid_t& child : children) {
            int status = 0;
            if (child > 0 && waitpid(child, &status, WNOHANG) == child) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
                child = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(mixed, 0) << "of " << looks << " looks, for instance " << example;
    const Snapshot last = Look(raw);
    EXPECT_TRUE(last == second) << "the second copy's last close was lost";
    EXPECT_EQ(raw.IntegrityCheck(), "ok");
}

}  // namespace
