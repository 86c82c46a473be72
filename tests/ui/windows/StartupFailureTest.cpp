// Start-up and close when the store fails: the error report, what the main
// window is left with, and that play is still possible.
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/store/TRegistry.h"
#include "records/StoreKeys.h"
#include "support/RawStore.h"
#include "tests/ui/ModalAnswerer.h"
#include "ui/messages/ErrorReport.h"
#include "ui/windows/Unit1.h"

namespace {

using testing_ui::ModalAnswerer;

class StartupFailureTest : public ::testing::Test {
protected:
    void TearDown() override { platform::TRegistry::OverrideStoreFile(std::nullopt); }

    // Points the store below a regular file, where no folder, and so no
    // store, can ever be made; returns that file.
    QString PutStoreBelowAFile() {
        const QString blocker = dir.filePath("not-a-folder");
        QFile file(blocker);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        platform::TRegistry::OverrideStoreFile(std::filesystem::path(blocker.toStdString()) /
                                               "tarnhollow" / "registry.sqlite3");
        return blocker;
    }

    // Runs FormCreate the way the program start does.
    void Create(ui::TForm1& form) { ui::RunHandler([&] { form.FormCreate(); }); }

    QTemporaryDir dir;
    ModalAnswerer answerer;
};

TEST_F(StartupFailureTest, AStoreThatCannotBeCreatedLeavesAWindowWithoutABoard) {
    const QString blocker = PutStoreBelowAFile();
    ui::TForm1 form;
    Create(form);

    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].title, "[KH]-Tarnhollow");
    EXPECT_EQ(answerer.Boxes()[0].text, "Failed to create key Korvane-Hub.");
    EXPECT_EQ(answerer.Boxes()[0].icon, QMessageBox::Critical);
    // Where and why, and what it means for the run.
    EXPECT_EQ(answerer.Boxes()[0].details,
              "Store file: " + blocker + "/tarnhollow\n"
              "Cause: a part of the path is a file, not a folder.\n"
              "Settings and best times will not be saved this run.");
    EXPECT_EQ(form.Board().GameName, "");
    EXPECT_EQ(form.Board().GridView2.RowTotal(), 0);
    EXPECT_TRUE(form.Clearing1->isChecked() && form.Mark1->isChecked() && form.Flagp1->isChecked());
    EXPECT_TRUE(form.Board().ClearingOn && form.Board().MarkOn && form.Board().FlagProtectionOn);

    // A level command brings a normal game.
    form.Novice1->trigger();
    EXPECT_EQ(form.Board().GridView2.RowTotal(), 9);
    EXPECT_EQ(form.Board().GameName, "Novice");

    // The game kind the player chose cannot be stored: the first close says
    // so and stays open; the second tries again, fails as quietly as the
    // player was told, and ends.
    answerer.Clear();
    form.show();
    EXPECT_FALSE(form.close());
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Failed to set data for 'LastGame'");
    EXPECT_TRUE(answerer.Boxes()[0].details.endsWith(
        "Cause: a part of the path is a file, not a folder.\n"
        "Closing the window again tries once more, then ends Tarnhollow saved or not."))
        << answerer.Boxes()[0].details.toStdString();
    answerer.Clear();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(answerer.Boxes().empty());
}

TEST_F(StartupFailureTest, AFailedStartWithNothingChangedClosesQuietly) {
    PutStoreBelowAFile();
    ui::TForm1 form;
    Create(form);
    answerer.Clear();
    form.show();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(answerer.Boxes().empty());
}

TEST_F(StartupFailureTest, AWrongKindOfValueStopsStartUpAfterTheSettingsBeforeIt) {
    const std::filesystem::path store = dir.filePath("registry.sqlite3").toStdString();
    platform::TRegistry::OverrideStoreFile(store);
    {
        ui::TForm1 first;
        first.FormCreate();  // creates the keys
    }
    {
        testsupport::RawStore raw(store);
        const std::string settings = "Software\\Korvane-Hub\\Tarnhollow\\Settings";
        raw.Put(settings, "FLeft", 4, std::string("\x21\0\0\0", 4));
        raw.Put(settings, "FTop", 4, std::string("\x22\0\0\0", 4));
        raw.Put(settings, "LastGame", 4, std::string("\x01\0\0\0", 4));
    }
    ui::TForm1 form;
    Create(form);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Invalid data type for 'LastGame'") << "no full stop after a quote";
    EXPECT_EQ(form.pos(), QPoint(0x21, 0x22)) << "the position read before the error stays";
    EXPECT_EQ(form.Board().GridView2.RowTotal(), 0) << "no first board after the error";
}

TEST_F(StartupFailureTest, AFailedWriteAtCloseKeepsTheWindowOpen) {
    const std::filesystem::path store = dir.filePath("registry.sqlite3").toStdString();
    platform::TRegistry::OverrideStoreFile(store);
    ui::TForm1 form;
    form.FormCreate();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A trigger that refuses the third of the six writes.
    testsupport::RawStore(store).Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON reg_value WHEN NEW.name = 'LastGame' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Failed to set data for 'LastGame'");
    EXPECT_TRUE(answerer.Boxes()[0].details.startsWith(
        "Store file: " + QString::fromStdString(store.string()) + "\nCause: "));
    testsupport::RawStore raw(store);
    EXPECT_EQ(raw.ValueNames("Software\\Korvane-Hub\\Tarnhollow\\Settings"),
              (std::vector<std::string>{"FLeft", "FTop"}))
        << "the values before the failed one stay, the later ones are not written";

    // A close is never refused twice: the next one tries again and ends,
    // and with the fault gone meanwhile, nothing is lost.
    raw.Exec("DROP TRIGGER refuse");
    answerer.Clear();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(answerer.Boxes().empty());
    EXPECT_EQ(raw.ValueNames("Software\\Korvane-Hub\\Tarnhollow\\Settings"),
              (std::vector<std::string>{"Clearing", "FlagProtection", "FLeft", "FTop", "LastGame",
                                        "Mark"}));
}

// True once a read of the store is refused at once: another program holds it.
bool ReadsAreLockedOut(const std::filesystem::path& store) {
    sqlite3* db = nullptr;
    bool locked = false;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        locked = sqlite3_exec(db, "SELECT count(*) FROM reg_key", nullptr, nullptr, nullptr) ==
                 SQLITE_BUSY;
    }
    sqlite3_close(db);
    return locked;
}

TEST_F(StartupFailureTest, AStoreLockedThroughTheStartKeepsTheSettingsThePlayerLeftAlone) {
    const std::filesystem::path store = dir.filePath("registry.sqlite3").toStdString();
    platform::TRegistry::OverrideStoreFile(store);
    {
        platform::TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(std::string(records::SettingsKey), true));
        reg.WriteInteger("FLeft", 100);
        reg.WriteInteger("FTop", 50);
        reg.WriteString("LastGame", "Novice");
        reg.WriteBool("Clearing", false);
        reg.WriteBool("Mark", false);
        reg.WriteBool("FlagProtection", true);
    }
    // In the rollback journal a write lock keeps readers out as well.
    testsupport::RawStore(store).Exec("PRAGMA journal_mode = DELETE");

    // The sqlite3 shell, as a person might leave it, holds the store.
    QProcess holder;
    holder.start("sqlite3", {QString::fromStdString(store.string())});
    ASSERT_TRUE(holder.waitForStarted()) << "the sqlite3 shell is needed";
    holder.write("BEGIN EXCLUSIVE;\n");
    QDeadlineTimer deadline(10000);
    while (!ReadsAreLockedOut(store) && !deadline.hasExpired()) QTest::qWait(20);
    ASSERT_TRUE(ReadsAreLockedOut(store));

    ui::TForm1 form;
    Create(form);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Failed to create key Korvane-Hub.");
    EXPECT_TRUE(answerer.Boxes()[0].details.endsWith(
        "Cause: another program is using the store.\n"
        "Settings and best times will not be saved while this lasts."))
        << answerer.Boxes()[0].details.toStdString();
    EXPECT_EQ(form.Board().GridView2.RowTotal(), 0);

    holder.write("COMMIT;\n");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished());

    // The player plays a Skilled game and turns Flag Protection off; the
    // window stays where it was put.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Skilled1->trigger();
    form.Flagp1->trigger();
    answerer.Clear();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(answerer.Boxes().empty());

    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(std::string(records::SettingsKey), false));
    EXPECT_EQ(reg.ReadInteger("FLeft"), 100);
    EXPECT_EQ(reg.ReadInteger("FTop"), 50);
    EXPECT_EQ(reg.ReadString("LastGame"), "Skilled");
    EXPECT_FALSE(reg.ReadBool("Clearing"));
    EXPECT_FALSE(reg.ReadBool("Mark"));
    EXPECT_FALSE(reg.ReadBool("FlagProtection"));
}

}  // namespace
