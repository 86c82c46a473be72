// The Stats window: what LoadTable shows for stored, missing, empty and
// broken tables, where its labels sit, and how the menu commands show it.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/BestTimes.h"
#include "records/StoreKeys.h"
#include "support/RawStore.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/windows/Unit3.h"

namespace {

using testing_ui::MainWindowFixture;
using testsupport::RawStore;

// Asks for the path on each call, so it follows an override made in the meantime.
std::string StoreFile() { return platform::TRegistry::StoreFile().string(); }

// Stored text carries its terminator: "31" goes in as three bytes, and an empty name as a single
// zero byte, which is still a stored value.
std::string Sz(const std::string& text) { return text + '\0'; }

class StatsWindowTest : public MainWindowFixture {
protected:
    // Runs after form3 has been constructed, so the menu commands of form1 get a finished window
    // to show.
    StatsWindowTest() { form1.SetSecondaryWindows({&form2, &form3, &form4}); }

    // Writes behind the window's back, straight into the store file. The first character of the
    // level key is dropped because raw paths start directly with "Software".
    void PutText(const std::string& level, const std::string& name, const std::string& text) {
        RawStore(StoreFile()).Put(records::LevelKey(level).substr(1), name, 1, Sz(text));
    }

    // Places count from 0 here but from 1 in the value names, so Name(0) shows p1n and Score(4)
    // shows p5s.
    QString Name(int place) const { return form3.NameLabels[place]->text(); }
    QString Score(int place) const { return form3.ScoreLabels[place]->text(); }

    ui::TForm3 form3{&form1};
};

TEST_F(StatsWindowTest, ANeverWonLevelShowsTheDefaultsAndCreatesOnlyItsKey) {
    // With the row gone beforehand, the count of 1 below can only come from the Stats command
    // having created the key.
    RawStore(StoreFile()).Exec("DELETE FROM reg_key WHERE path LIKE '%Godlike'");
    form1.Godlike2->trigger();
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(form3.Label1->text(), "Godlike");
    for (int place = 0; place < 5; ++place) {
        EXPECT_EQ(Name(place), "Anonymous");
        EXPECT_EQ(Score(place), "9999");
    }
    RawStore raw(StoreFile());
    EXPECT_EQ(raw.Column("SELECT count(*) FROM reg_key WHERE path LIKE '%Godlike'"),
              std::vector<std::string>{"1"});
    // The defaults are display only: showing them must not write them into the new key.
    EXPECT_TRUE(raw.ValueNames("Software\\Korvane-Hub\\Tarnhollow\\Godlike").empty());
}

TEST_F(StatsWindowTest, StoredPlacesShowAsStoredAndAnEmptyNameAsAnonymous) {
    PutText("Skilled", "p1n", "Wren");
    PutText("Skilled", "p1s", "31");
    PutText("Skilled", "p2n", "");
    PutText("Skilled", "p2s", "47");
    PutText("Skilled", "p5s", "$10");  // shown as stored, not as a number
    form1.Skilled2->trigger();
    EXPECT_EQ(form3.Label1->text(), "Skilled");
    EXPECT_EQ(Name(0), "Wren");
    EXPECT_EQ(Score(0), "31");
    EXPECT_EQ(Name(1), "Anonymous");
    EXPECT_EQ(Score(1), "47");
    EXPECT_EQ(Score(4), "$10");
}

TEST_F(StatsWindowTest, ScoresKeepTheirRightEdgeAndLabelsTheirPlaces) {
    // Two scores of very different length, so a common right edge is possible only if the left
    // edge moves with the text.
    PutText("Novice", "p1s", "7");
    PutText("Novice", "p2s", "123456789");
    form1.Novice2->trigger();
    for (int place = 0; place < 5; ++place) {
        SCOPED_TRACE(place);
        // Rows are 32 pixels apart: place 0 has its caption at 32 and its name and score at 48,
        // place 4 at 160 and 176.
        const int top = 32 + 32 * place;
        EXPECT_EQ(form3.PlaceLabels[place]->pos(), QPoint(24, top));
        EXPECT_EQ(form3.PlaceLabels[place]->text(), QString("Platz %1:").arg(place + 1));
        EXPECT_EQ(form3.NameLabels[place]->pos(), QPoint(32, top + 16));
        EXPECT_EQ(form3.ScoreLabels[place]->y(), top + 16);
        // QRect::right() is the last pixel inside the rectangle, one less than left plus width,
        // hence the + 1.
        EXPECT_EQ(form3.ScoreLabels[place]->geometry().right() + 1, ui::TForm3::kScoreRightEdge);
    }
    // Rules out labels of one fixed width, which would pass the edge check above without following
    // their text.
    EXPECT_GT(form3.ScoreLabels[1]->width(), form3.ScoreLabels[0]->width());
    EXPECT_EQ(form3.Label1->pos(), QPoint(8, 8));
    EXPECT_EQ(form3.Label1->font().pixelSize(), 16);
    EXPECT_TRUE(form3.Label1->font().bold());
    EXPECT_EQ(form3.PlaceLabels[0]->font().pixelSize(), 11);
    EXPECT_TRUE(form3.PlaceLabels[0]->font().bold());
    EXPECT_EQ(form3.NameLabels[0]->font().pixelSize(), 11);
    EXPECT_FALSE(form3.NameLabels[0]->font().bold());
    EXPECT_EQ(form3.size(), QSize(235, 198));
    EXPECT_EQ(form3.windowTitle(), "Stats");
}

TEST_F(StatsWindowTest, ALongNameIsNotShortened) {
    const std::string name(120, 'W');
    PutText("Novice", "p3n", name);
    form1.Novice2->trigger();
    const QLabel* label = form3.NameLabels[2];
    EXPECT_EQ(label->text().toStdString(), name);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
}

TEST_F(StatsWindowTest, ANameShowsMarkupAsTyped) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("tall.png");
    // Taller than the limit of 100 tested below, so a label that rendered the markup and loaded
    // the image would give itself away by its height.
    QImage(8, 300, QImage::Format_RGB32).save(picture);
    const std::string name = "<b>Wren</b> <img src=\"" + picture.toStdString() + "\">";
    PutText("Novice", "p1n", name);
    form1.Novice2->trigger();
    const QLabel* label = form3.NameLabels[0];
    EXPECT_EQ(label->text().toStdString(), name);
    // Tags read as markup take up no room, so a rich text label would ask for less width than the
    // literal string.
    EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_LT(label->height(), 100) << "the picture was loaded into the window";
}

TEST_F(StatsWindowTest, AnotherLevelSwitchesTheContentsOfTheOneWindow) {
    PutText("Novice", "p1n", "Ash");
    PutText("Godlike", "p1n", "Rook");
    form1.Novice2->trigger();
    EXPECT_EQ(Name(0), "Ash");
    const QPoint moved(40, 30);
    form3.move(moved);
    form1.Godlike2->trigger();
    EXPECT_EQ(form3.Label1->text(), "Godlike");
    EXPECT_EQ(Name(0), "Rook");
    EXPECT_EQ(form3.pos(), moved) << "shown again where it was left";
    int statsWindows = 0;
    // Hidden top-level widgets are in this list too, so visibility has to be tested along with the
    // title.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        statsWindows += window->isVisible() && window->windowTitle() == "Stats";
    }
    EXPECT_EQ(statsWindows, 1);
}

TEST_F(StatsWindowTest, AValueOfTheWrongKindIsReportedAndTheWindowIsNotShown) {
    PutText("Professional", "p1n", "Before");
    // A good load first, to put known text in the labels. Hiding the window then makes its
    // visibility at the end depend on the second command alone.
    form1.Professional2->trigger();
    form3.hide();
    // Four raw bytes under another kind than PutText uses. The explicit length is needed because
    // the literal contains zero bytes, at the first of which the string would otherwise end.
    RawStore(StoreFile()).Put("Software\\Korvane-Hub\\Tarnhollow\\Professional", "p3s", 4,
                              std::string("\x05\0\0\0", 4));
    answerer.Clear();
    form1.Professional2->trigger();
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].title, "[KH]-Tarnhollow");
    EXPECT_EQ(answerer.Boxes()[0].text, "Invalid data type for 'p3s'");
    EXPECT_EQ(answerer.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(form3.isVisible());
    EXPECT_EQ(Name(0), "Before") << "no label changes before the error";
}

TEST_F(StatsWindowTest, AStoreThatCannotBeOpenedShowsTheHeadingAlone) {
    // A store below a regular file can never be created.
    const QString blocker = QDir::temp().filePath("tarnhollow-stats-blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The path treats the regular file as a directory, so the blocker must still exist when the
    // command runs and is removed only afterwards.
    platform::TRegistry::OverrideStoreFile(
        std::filesystem::path(blocker.toStdString()) / "registry.sqlite3");
    form1.Skilled2->trigger();
    QFile::remove(blocker);
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(form3.Label1->text(), "Skilled");
    for (int place = 0; place < 5; ++place) {
        // Blank, not "Anonymous" and "9999": the defaults appear for a store that opens but lacks
        // the values, not for one that fails to open.
        EXPECT_EQ(Name(place), "");
        EXPECT_EQ(Score(place), "");
    }
    EXPECT_TRUE(answerer.Boxes().empty());
}

// A scripted name prompt for RecordTime.
class NamedWinner : public records::NamePrompt {
public:
    // Answers at once with a fixed name whatever the phrases say, so recording a win needs no
    // dialog.
    std::string InputBox(const platform::Phrase&, const platform::Phrase&,
                         const platform::Phrase&) override {
        return "Fenn";
    }
    void ShowMessage(const platform::Phrase&) override {}
};

TEST_F(StatsWindowTest, ARecordedWinShowsAtTheNextStatsCommand) {
    form1.Novice2->trigger();
    EXPECT_EQ(Name(0), "Anonymous");
    NamedWinner winner;
    // 42 beats the default 9999, so the win takes the first place and the second still shows the
    // defaults.
    records::RecordTime("Novice", 42, winner);
    EXPECT_EQ(Name(0), "Anonymous") << "not refreshed by itself";
    form1.Novice2->trigger();
    EXPECT_EQ(Name(0), "Fenn");
    EXPECT_EQ(Score(0), "42");
    EXPECT_EQ(Name(1), "Anonymous");
    EXPECT_EQ(Score(1), "9999");
}

}  // namespace
