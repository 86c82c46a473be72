// Start-up and close when the store fails: the error report, what the main
// window is left with, and that play is still possible.
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/TRegistry.h"
#include "support/RawStore.h"
#include "tests/ui/ModalAnswerer.h"
#include "ui/ErrorReport.h"
#include "ui/Unit1.h"

namespace {

using testing_ui::ModalAnswerer;

// Most checks here rest on the answerer: an error box blocks in exec(), and the test goes on only
// because the answerer records the box and presses OK from inside that loop.
class StartupFailureTest : public ::testing::Test {
protected:
    // The override is static and outlives the test, so without this reset a later test would use a
    // path in a folder that is gone.
    void TearDown() override { platform::TRegistry::OverrideStoreFile(std::nullopt); }

    // Runs FormCreate the way the program start does.
    void Create(ui::TForm1& form) { ui::RunHandler([&] { form.FormCreate(); }); }

    QTemporaryDir dir;
    ModalAnswerer answerer;
};

TEST_F(StartupFailureTest, AStoreThatCannotBeCreatedLeavesAWindowWithoutABoard) {
    // Below a regular file no folder, and so no store, can ever be made.
    const QString blocker = dir.filePath("not-a-folder");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    platform::TRegistry::OverrideStoreFile(std::filesystem::path(blocker.toStdString()) /
                                           "tarnhollow" / "registry.sqlite3");
    ui::TForm1 form;
    Create(form);

    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].title, "[KH]-Tarnhollow");
    // The report adds a full stop after this message, which ends in a letter. The next test shows
    // that one ending in a quote gets none.
    EXPECT_EQ(answerer.Boxes()[0].text, "Failed to create key Korvane-Hub.");
    EXPECT_EQ(answerer.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(form.Board().GameName, "");
    EXPECT_EQ(form.Board().GridView2.RowTotal(), 0);
    // The menu ticks and the board's own flags are separate state, so both are checked for the
    // default of on.
    EXPECT_TRUE(form.Clearing1->isChecked() && form.Mark1->isChecked() && form.Flagp1->isChecked());
    EXPECT_TRUE(form.Board().ClearingOn && form.Board().MarkOn && form.Board().FlagProtectionOn);

    // A level command brings a normal game.
    form.Novice1->trigger();
    EXPECT_EQ(form.Board().GridView2.RowTotal(), 9);
    EXPECT_EQ(form.Board().GameName, "Novice");

    // Closing writes nothing and shows nothing.
    answerer.Clear();
    form.show();
    // The store is still unusable here, so any attempted write would raise an error box and keep
    // the window open.
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(answerer.Boxes().empty());
}

TEST_F(StartupFailureTest, AWrongKindOfValueStopsStartUpAfterTheSettingsBeforeIt) {
    const std::filesystem::path store = dir.filePath("registry.sqlite3").toStdString();
    platform::TRegistry::OverrideStoreFile(store);
    {
        ui::TForm1 first;
        // Called without RunHandler, so an unexpected error fails the test at once instead of
        // turning into a box.
        first.FormCreate();  // creates the keys
    }
    {
        // This opens only a file that exists, hence the first window above. The block closes the
        // connection before the second start.
        testsupport::RawStore raw(store);
        const std::string settings = "Software\\Korvane-Hub\\Tarnhollow\\Settings";
        // The length is given because a plain literal would end at its first zero byte. The bytes
        // are 33 and 34 in little-endian order, both valid positions.
        raw.Put(settings, "FLeft", 4, std::string("\x21\0\0\0", 4));
        raw.Put(settings, "FTop", 4, std::string("\x22\0\0\0", 4));
        // A number where text is expected, so the read gets past the position and stops at the
        // game name.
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
    // close() returns false when the window refuses its close event, so the player can try again.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Failed to set data for 'LastGame'");
    testsupport::RawStore raw(store);
    // Opened afresh to see what reached the file. LastGame is the third write, so only the two
    // before it are found.
    EXPECT_EQ(raw.ValueNames("Software\\Korvane-Hub\\Tarnhollow\\Settings"),
              (std::vector<std::string>{"FLeft", "FTop"}))
        << "the values before the failed one stay, the later ones are not written";
}

}  // namespace
