// The main window driven as a player drives it: real mouse and key events on
// the board and the buttons, menu commands, modal boxes answered while they
// block, and the store read back afterwards.
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "platform/store/TRegistry.h"
#include "records/BestTimes.h"
#include "records/StoreKeys.h"
#include "support/RawStore.h"
#include "tests/ui/ModalAnswerer.h"
#include "tests/ui/PrivateStore.h"
#include "ui/board/TileGridView.h"
#include "ui/messages/InputBox.h"
#include "ui/widgets/LabeledEdit.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/ClockTimer.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

namespace {

using game::AnswerBomb;
using game::TileBomb;
using game::TileBombFlagged;
using game::TileCovered;
using game::TileFlag;
using game::TileQuestion;
using ui::TForm1;

// A board position, counted from zero, column first like the arguments of CellValue and CellRect.
// It has no comparison operator, so tests compare col and row one by one, and {-1, -1} stands for
// "not found" where a test searches for a cell.
struct Cell {
    int col;
    int row;
};

// Answers the name prompt of a ranked win, which blocks in exec(): types
// `name` over its text and presses OK, after noting its caption and prompt.
// (The shared answerer would only cancel it.) Any other modal box is noted
// and closed, so that a wrong box fails the test instead of hanging it.
class NamePromptAnswerer {
public:
    // Must exist before the press that wins the game: that press does not return until the prompt
    // closes, so the prompt can only be answered from a timer running in its nested event loop.
    // The lambda holds `this`, and the connection ends with poll_, which is a member.
    explicit NamePromptAnswerer(QString name) : name_(std::move(name)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(5);
    }

    // Caption and prompt of each name prompt, the title of each other box.
    const QStringList& Seen() const { return seen_; }

private:
    // Handles at most one box per tick and keeps polling afterwards, so a box that follows the
    // prompt is picked up by a later tick. With no modal box open it does nothing.
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // A box that is modal but not on screen yet is left for a later tick.
        if (modal == nullptr || !modal->isVisible()) return;
        auto* prompt = qobject_cast<ui::InputBoxDialog*>(modal);
        if (prompt == nullptr) {
            seen_ << "other box: " + modal->windowTitle();
            modal->close();
            return;
        }
        // The entry is noted before the click on OK, because that click ends the prompt. A prompt
        // without a label still gives an entry, with nothing after the slash.
        const QLabel* label = prompt->findChild<QLabel*>();
        seen_ << prompt->windowTitle() + " / " + (label ? label->text() : QString());
        // With the whole text selected, the first typed key replaces what the prompt offered
        // instead of adding to it.
        prompt->Edit()->selectAll();
        QTest::keyClicks(prompt->Edit(), name_);
        auto* buttons = prompt->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    QString name_;
    QTimer poll_;
    QStringList seen_;
};

// Fixture for the window tests: input goes in through widgets and menu actions, results are read
// from the board state and the controls. Each test gets its own window and its own store, so no
// test depends on what another one played or saved.
class MainWindowTest : public ::testing::Test {
protected:
    // FormCreate is a separate step after construction and comes before show(). Waiting for
    // exposure matters because later events go to a window on screen; a failed wait is fatal and
    // keeps the test body from running.
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->FormCreate();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Destroys the window while the store still exists. This also runs after a failed SetUp, where
    // resetting an empty pointer does nothing.
    void TearDown() override {
        form.reset();
    }

    game::BoardState& Board() { return form->Board(); }
    // What the player sees in a cell, while Answer reads what lies under it. An opened cell shows
    // its answer plus one: answer 2 appears as tile 3.
    int Tile(Cell c) { return Board().GridView2.CellValue(c.col, c.row); }
    int Answer(Cell c) { return Board().GridView1.CellValue(c.col, c.row); }
    bool IsBomb(Cell c) { return Answer(c) == AnswerBomb; }

    // Collects column by column, top to bottom, within the current level's columns and rows only.
    // The front is therefore in the leftmost matching column and the back in the rightmost. The
    // list is a copy of the moment: after a level command or "New Game" it has to be fetched
    // again.
    std::vector<Cell> Cells(bool bombs) {
        std::vector<Cell> found;
        for (int c = 0; c < Board().ColCount; ++c) {
            for (int r = 0; r < Board().RowCount; ++r) {
                if (IsBomb({c, r}) == bombs) found.push_back({c, r});
            }
        }
        return found;
    }
    std::vector<Cell> Bombs() { return Cells(true); }
    std::vector<Cell> SafeCells() { return Cells(false); }

    // The pixel centre of a cell of the tile grid, in its own coordinates.
    QPoint Centre(Cell c) {
        // A hidden column yields an empty rectangle. The check records the failure but does not
        // stop the test, so the caller still gets a point back.
        const QRect rect = form->GridView2->CellRect(c.col, c.row);
        EXPECT_FALSE(rect.isEmpty()) << "column " << c.col << " is hidden";
        return rect.center();
    }

    // Sends the click straight to the grid widget, in that widget's coordinates, so a panel lying
    // over the board does not catch it. Tests that care about what lies on top use PressWindow
    // instead.
    void Press(Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(form->GridView2, button, {}, at);
    }
    void Press(Qt::MouseButton button, Cell c) { Press(button, Centre(c)); }

    // Through the window system: the press lands on whatever lies on top at
    // that point of the window.
    void PressWindow(Qt::MouseButton button, Cell c) {
        // The native window expects window coordinates, so the cell centre is mapped from the grid
        // to the form first. windowHandle() is null until the window has been created on screen,
        // which SetUp takes care of.
        QTest::mouseClick(form->windowHandle(), button, {},
                          form->GridView2->mapTo(form.get(), Centre(c)));
    }

    std::string Text(const QLabel* label) { return label->text().toStdString(); }

    // Reads hidden columns and unused rows too, not just the current level's area, so comparing
    // two of these lists also finds a change outside the visible board.
    std::vector<int> AllTiles() {
        std::vector<int> tiles;
        for (int c = 0; c < platform::Grid::kColumnCount; ++c) {
            for (int r = 0; r < Board().GridView2.RowTotal(); ++r) tiles.push_back(Tile({c, r}));
        }
        return tiles;
    }

    // True if either of the first place's two values exists. A key that cannot be opened counts as
    // holding nothing, which is the normal case for a level without a stored time.
    bool LevelKeyHasValues(const std::string& level) {
        platform::TRegistry store;
        if (!store.OpenKey(records::LevelKey(level), false)) return false;
        return store.ValueExists("p1n") || store.ValueExists("p1s");
    }

    testing_ui::PrivateStore store;  // declared before the window it outlives
    std::unique_ptr<TForm1> form;
};

// --- ranked games to the end ------------------------------------------------

TEST_F(MainWindowTest, RankedLossShowsEveryBombStopsTheClockAndShowsNoMessage) {
    form->Novice1->trigger();
    testing_ui::ModalAnswerer answerer;
    // Read after the level command, which lays out a new board. The bombs are in place before the
    // first press, so the test can choose which one to flag and which one to hit.
    const std::vector<Cell> bombs = Bombs();
    ASSERT_EQ(bombs.size(), 10u);
    const Cell flagged = bombs[0];
    const Cell pressed = bombs[1];
    // Neither flagged nor pressed in this game, so it serves further down to try whether presses
    // still get through.
    const Cell safe = SafeCells().back();

    Press(Qt::RightButton, flagged);
    // The first right press already starts the game and the clock. Checking that here gives the
    // later "stopped" checks their meaning.
    ASSERT_TRUE(form->Timer1.IsOn());
    ASSERT_TRUE(Board().GameRunning);
    Press(Qt::LeftButton, pressed);

    // Only the bomb that carried a flag gets the flagged picture. The one that was hit looks like
    // the remaining eight.
    for (const Cell& b : bombs) {
        EXPECT_EQ(Tile(b), b.col == flagged.col && b.row == flagged.row ? TileBombFlagged
                                                                         : TileBomb)
            << "bomb at " << b.col << "," << b.row;
    }
    EXPECT_FALSE(form->Timer1.IsOn());
    EXPECT_FALSE(Board().GridView2.Enabled());  // no presses; the board stays readable
    EXPECT_FALSE(Board().GameRunning);
    const QString seconds = form->Panel2->text();

    // Nothing reaches the board any more, and "Pause" has nothing to pause.
    const std::vector<int> before = AllTiles();
    Press(Qt::LeftButton, safe);
    Press(Qt::RightButton, safe);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(AllTiles(), before);
    EXPECT_FALSE(form->Panel3->isVisible());
    EXPECT_FALSE(form->Timer1.IsOn());

    // Long enough for a tick, and for a stray message box to show up.
    QTest::qWait(1200);
    EXPECT_EQ(form->Panel2->text(), seconds);
    EXPECT_TRUE(answerer.Boxes().empty());

    // "New Game" has to undo everything the loss did: the board accepts presses again and the bomb
    // that was hit is covered.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_TRUE(form->GridView2->isEnabled());
    EXPECT_EQ(Tile(pressed), TileCovered);
}

TEST_F(MainWindowTest, RankedWinAsksForANameAndStoresTheTime) {
    form->Novice1->trigger();
    // Created before the flags are set, since the tenth flag blocks until the name has been
    // entered.
    NamePromptAnswerer answerer("Wren Ashby");
    const std::vector<Cell> bombs = Bombs();
    // Flagging every bomb wins without opening a single cell. When the loop ends, the prompt has
    // been answered and the game is over.
    for (const Cell& b : bombs) Press(Qt::RightButton, b);

    // The whole list is compared, so a second prompt or any other box fails the test as well.
    EXPECT_EQ(answerer.Seen(), QStringList{"Stats / Enter your Name:"});
    EXPECT_EQ(Text(form->Panel1), "0");
    EXPECT_FALSE(form->Timer1.IsOn());
    EXPECT_FALSE(Board().GridView2.Enabled());  // no presses; the board stays readable
    EXPECT_FALSE(Board().GameRunning);

    const records::BestTimes table = records::ReadBestTimes("Novice");
    EXPECT_EQ(table[0].name, "Wren Ashby");
    // The clock has stopped, so ElapsedSeconds no longer moves and can be compared with the stored
    // text without a race.
    EXPECT_EQ(table[0].score, std::to_string(Board().ElapsedSeconds));
    // The new time takes index 0; indexes 1 to 4 still read as the default entry.
    for (int place = 1; place < 5; ++place) {
        EXPECT_EQ(table[place].name, "Anonymous");
        EXPECT_EQ(table[place].score, "9999");
    }
    for (const char* other : {"Skilled", "Professional", "Godlike"}) {
        EXPECT_FALSE(LevelKeyHasValues(other)) << other;
    }

    // The won board takes no more presses.
    const Cell safe = SafeCells().front();
    // The win came from flags alone, so this cell was never opened, and a left press that got
    // through would show its answer.
    Press(Qt::LeftButton, safe);
    EXPECT_EQ(Tile(safe), TileCovered);
}

TEST_F(MainWindowTest, UnrankedWinShowsItsMessageAndStoresNothing) {
    // The dialog lives on the test's stack. It outlasts every use of the pointer handed over on
    // the next line and is gone before TearDown destroys the main window. The two null entries are
    // windows this test does not open.
    ui::TForm2 dialog(form.get());
    form->SetSecondaryWindows({&dialog, nullptr, nullptr});
    form->Unranked1->trigger();
    ASSERT_TRUE(dialog.isVisible());
    // The menu command returns while the dialog is still open, so the test can fill it in
    // directly, without a timer. Until the dialog is confirmed the main window is disabled
    // instead.
    ASSERT_FALSE(form->isEnabled());
    // The smallest board there is: two cells, one bomb.
    for (auto [edit, text] : {std::pair{dialog.LabeledEdit1, "1"}, std::pair{dialog.LabeledEdit2, "2"},
                              std::pair{dialog.LabeledEdit3, "1"}}) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    ASSERT_TRUE(form->isEnabled());
    ASSERT_EQ(Board().GameName, "Unranked");
    // Unlike the ranked level commands, which leave the clock off until the first press,
    // confirming the dialog starts it at once.
    ASSERT_TRUE(form->Timer1.IsOn());

    testing_ui::ModalAnswerer answerer;
    const std::vector<Cell> bombs = Bombs();
    ASSERT_EQ(bombs.size(), 1u);
    // With one bomb on the board the first flag wins. The call returns after the answerer has
    // closed the message box.
    Press(Qt::RightButton, bombs[0]);

    ASSERT_EQ(answerer.Boxes().size(), 1u);
    const testing_ui::AnsweredBox& box = answerer.Boxes()[0];
    EXPECT_TRUE(box.messageBox);
    EXPECT_EQ(box.title, "[KH]-Tarnhollow");
    EXPECT_EQ(box.text, "You`ve won this Unranked Game!");
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_FALSE(form->Timer1.IsOn());
    EXPECT_FALSE(Board().GridView2.Enabled());  // no presses; the board stays readable
    for (const char* level : {"Novice", "Skilled", "Professional", "Godlike"}) {
        EXPECT_FALSE(LevelKeyHasValues(level)) << level;
    }
}

TEST_F(MainWindowTest, AWinWhoseTimeCannotBeStoredStaysOver) {
    // The rows of reg_value hold the key without its first character, so that character is dropped
    // before the name goes into the SQL.
    const std::string novice = records::LevelKey("Novice").substr(1);
    struct Case {
        const char* name;
        std::string spoil;  // SQL that breaks the Novice table
        QString error;
    };
    // The two cases fail at different points of storing a time: the first on a value already in
    // the table that has the wrong type, the second when a new value is written.
    const Case cases[] = {
        {"a table value of the wrong kind",
         "INSERT INTO reg_value VALUES ('" + novice + "', 'p2n', 4, X'07000000')",
         "Invalid data type for 'p2n'"},
        {"a write that fails",
         "CREATE TRIGGER refuse BEFORE INSERT ON reg_value WHEN NEW.name = 'p2s' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "Failed to set data for 'p2s'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->Novice1->trigger();
        // Run after the level command and before the first flag, so the board is laid out normally
        // and only the storing of the time meets the damage.
        testsupport::RawStore(platform::TRegistry::StoreFile()).Exec(c.spoil);
        testing_ui::ModalAnswerer answerer;  // cancels the name prompt, closes the error box
        // Cancelling the name prompt does not skip the store: the error box is expected all the
        // same.
        const std::vector<Cell> bombs = Bombs();
        for (const Cell& b : bombs) Press(Qt::RightButton, b);

        // Collects only the message boxes, leaving out the name prompt. Two errors would be joined
        // by a bar and no longer equal the single expected text, so calling this again later also
        // shows whether another box appeared.
        auto errors = [&] {
            QStringList texts;
            for (const auto& box : answerer.Boxes()) {
                if (box.messageBox) texts << box.text;
            }
            return texts.join(" | ").toStdString();
        };
        ASSERT_EQ(errors(), c.error.toStdString());
        EXPECT_FALSE(Board().GameRunning);

        // "Pause" twice neither covers the won board nor gives it back.
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        EXPECT_FALSE(form->Panel3->isVisible());
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        EXPECT_FALSE(Board().GridView2.Enabled());  // no presses; the board stays readable
        EXPECT_FALSE(form->Timer1.IsOn());
        // A flag taken off and set again does not win the same game twice.
        for (int i = 0; i < 3; ++i) PressWindow(Qt::RightButton, bombs[0]);
        // Three right presses make one full round: flag to question mark, to covered, back to
        // flag. The tile is thus a flag whether the presses were taken or dropped; the check that
        // follows shows that no second error box came up.
        EXPECT_EQ(Tile(bombs[0]), TileFlag);
        EXPECT_EQ(errors(), c.error.toStdString());

        testsupport::RawStore raw(platform::TRegistry::StoreFile());
        // Leaves the store as the next case needs it. The first case creates no trigger, hence IF
        // EXISTS, and a trigger left behind would refuse later writes of that value.
        raw.Exec("DROP TRIGGER IF EXISTS refuse");
        raw.Exec("DELETE FROM reg_value");
    }
}

// --- how presses reach the board ---------------------------------------------

TEST_F(MainWindowTest, DoubleRightClickLeavesAFlag) {
    form->Novice1->trigger();
    const Cell cell{4, 4};
    struct Road {
        const char* name;
        std::function<void()> doubleClick;
    };
    // The first road sends the events of a double click one by one to the grid; the second lets
    // the window system layer produce them from a single call.
    const Road roads[] = {
        {"widget events: press, release, double click, release",
         [&] {
             QTest::mouseClick(form->GridView2, Qt::RightButton, {}, Centre(cell));
             QTest::mouseDClick(form->GridView2, Qt::RightButton, {}, Centre(cell));
             QTest::mouseRelease(form->GridView2, Qt::RightButton, {}, Centre(cell));
         }},
        {"window system events",
         [&] {
             QTest::mouseDClick(form->windowHandle(), Qt::RightButton, {},
                                form->GridView2->mapTo(form.get(), Centre(cell)));
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // A new game for each road, since a flag left by the previous one would move on to a
        // question mark.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        road.doubleClick();
        // One flag and 9 bombs left mean that the double click counted as one press. Counted as
        // two, it would leave a question mark and the counter back at 10.
        EXPECT_EQ(Tile(cell), TileFlag);
        EXPECT_EQ(Text(form->Panel1), "9");
    }
}

TEST_F(MainWindowTest, FirstMiddlePressActsAsALeftPressOnTheTopLeftCell) {
    // Start-up lays out a Professional board; nothing has been pressed yet.
    const Cell topLeft{0, 0};
    // Ends up as the last bomb that is not in the top left corner. A bomb is wanted here because a
    // left press acting under the pointer would then lose the game visibly. The starting value is
    // just the last cell of the 30 by 16 board.
    Cell pointer{29, 15};
    for (const Cell& b : Bombs()) {
        if (b.col != 0 || b.row != 0) pointer = b;
    }
    Press(Qt::MiddleButton, pointer);

    // The test does not control the layout, so the corner may itself hold a bomb. Then losing is
    // the right result; otherwise the corner opens and the game starts.
    if (IsBomb(topLeft)) {
        EXPECT_EQ(Tile(topLeft), TileBomb);
        EXPECT_FALSE(Board().GridView2.Enabled());  // no presses; the board stays readable
    } else {
        EXPECT_EQ(Tile(topLeft), Answer(topLeft) + 1);
        EXPECT_EQ(Tile(pointer), TileCovered) << "acted where the pointer was";
        EXPECT_TRUE(form->Timer1.IsOn());
        EXPECT_TRUE(Board().GameRunning);
    }
}

TEST_F(MainWindowTest, MiddlePressRepeatsTheLastActionOnTheSelectedCell) {
    // Two neighbouring safe cells: `first` numbered (so pressing it clears
    // nothing), `second` to its right.
    struct Case {
        Qt::MouseButton lastButton;
        const char* name;
    };
    for (const Case& c : {Case{Qt::LeftButton, "after a left press"},
                          Case{Qt::RightButton, "after a right press"}}) {
        SCOPED_TRACE(c.name);
        form->Novice1->trigger();
        Cell first{-1, -1};
        // The column test comes before IsBomb, so a cell in the last column does not lead to a
        // read beyond the level: for column 8 of 9 the condition already ends there. An answer
        // above zero matters because an empty cell would clear its surroundings and could open
        // `second` too early.
        for (const Cell& s : SafeCells()) {
            const Cell right{s.col + 1, s.row};
            if (s.col + 1 < Board().ColCount && Answer(s) > 0 && !IsBomb(right)) {
                first = s;
                break;
            }
        }
        ASSERT_GE(first.col, 0) << "no numbered safe cell with a safe right neighbour";
        const Cell second{first.col + 1, first.row};
        Cell elsewhere{-1, -1};  // a bomb: acting on it with a left press would lose
        for (const Cell& b : Bombs()) elsewhere = b;

        Press(c.lastButton, first);
        QTest::keyClick(form->GridView2, Qt::Key_Right);  // selects `second`, presses nothing
        // Confirms that the arrow key only moved the selection; otherwise the middle press could
        // not be told apart from it.
        ASSERT_EQ(Tile(second), TileCovered);
        Press(Qt::MiddleButton, elsewhere);

        if (c.lastButton == Qt::LeftButton) {
            EXPECT_EQ(Tile(second), Answer(second) + 1);
        } else {
            // Had the middle press acted on `first` again, its flag would have become a question
            // mark.
            EXPECT_EQ(Tile(first), TileFlag);
            EXPECT_EQ(Tile(second), TileFlag);
        }
        EXPECT_EQ(Tile(elsewhere), TileCovered);
        EXPECT_TRUE(form->GridView2->isEnabled());
    }
}

TEST_F(MainWindowTest, PressesOutsideTheBoardActOnTheLastSelection) {
    // Novice uses 9 of the 30 columns and 9 of the 16 rows; the rest of the
    // grid area is empty.
    const int x0 = ui::TileGridView::kBorder;
    // The positions below follow from cells of 20 by 17 pixels: nine columns cover 180 pixels and
    // nine rows 153, counted from the border.
    const int y0 = ui::TileGridView::kBorder;
    const int boardRight = x0 + 9 * ui::TileGridView::kCellWidth;    // first pixel past it
    const int boardBottom = y0 + 9 * ui::TileGridView::kCellHeight;  // first pixel below it
    // The last pixel still inside the grid area, hence the minus one.
    const int lastX = x0 + ui::TileGridView::kClientWidth - 1;
    const int lastY = y0 + ui::TileGridView::kClientHeight - 1;
    const Cell selected{2, 4};
    struct Case {
        const char* name;
        QPoint at;
        Cell actedOn;
        int tile;  // after a right press on `selected`, then one at `at`
    };
    // A point right of the last column leaves the selection alone, so the second press turns the
    // flag on (2, 4) into a question mark. A point below the last row still picks its column and
    // keeps the selected row: x0 + 5 * 20 + 9 lies in column 5, so (5, 4) gets a flag of its own.
    const Case cases[] = {
        {"first pixel right of the board", {boardRight, y0 + 6 * 17 + 8}, selected, TileQuestion},
        {"right edge of the grid", {lastX, y0 + 8}, selected, TileQuestion},
        {"below and right of the board", {lastX, lastY}, selected, TileQuestion},
        {"first pixel below the last row", {x0 + 5 * 20 + 9, boardBottom}, {5, 4}, TileFlag},
        {"bottom edge of the grid, column 0", {x0, lastY}, {0, 4}, TileFlag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->Novice1->trigger();
        Press(Qt::RightButton, selected);
        Press(Qt::RightButton, c.at);
        EXPECT_EQ(Tile(c.actedOn), c.tile);
        // Counts every tile that is not covered. Two flags are expected if the second press moved
        // to another column, one question mark if it hit the same cell again.
        int marked = 0;
        for (int tile : AllTiles()) marked += tile != TileCovered;
        EXPECT_EQ(marked, c.tile == TileFlag ? 2 : 1) << "a press reached another cell";
    }
}

TEST_F(MainWindowTest, LevelSwitchHidesAndShowsColumns) {
    // The larger level comes first so that columns 9 to 29 are showing before the smaller one has
    // to hide them.
    form->Professional1->trigger();
    form->Novice1->trigger();
    for (int col = 0; col < platform::Grid::kColumnCount; ++col) {
        EXPECT_EQ(Board().GridView1.ColumnVisible(col), col < 9) << col;
        EXPECT_EQ(Board().GridView2.ColumnVisible(col), col < 9) << col;
    }
    EXPECT_TRUE(form->GridView2->CellRect(9, 0).isEmpty());
    EXPECT_EQ(form->GridView2->size(), QSize(602, 275));

    // Where column 20 was, a press selects nothing: it acts on the cell
    // selected before.
    Press(Qt::RightButton, Cell{1, 1});
    // The middle of column 20, row 3, as pixel (410, 60): one pixel of border, 20 columns of 20
    // plus 9, three rows of 17 plus 8. It is worked out by hand because Centre would report the
    // hidden column as a failure.
    const QPoint wasColumn20(1 + 20 * 20 + 9, 1 + 3 * 17 + 8);
    Press(Qt::RightButton, wasColumn20);
    // The second press met the flag on (1, 1) and made it a question mark. The row is not taken
    // from the point either: SelRow stays 1 although the point lies in row 3.
    EXPECT_EQ(Tile({1, 1}), TileQuestion);
    EXPECT_EQ(Board().SelCol, 1);
    EXPECT_EQ(Board().SelRow, 1);

    form->Professional1->trigger();
    for (int col = 0; col < platform::Grid::kColumnCount; ++col) {
        EXPECT_TRUE(Board().GridView2.ColumnVisible(col)) << col;
    }
    // The same point as before, now that the column is back, selects and flags the cell under it.
    Press(Qt::RightButton, wasColumn20);
    EXPECT_EQ(Tile({20, 3}), TileFlag);
}

// --- counters ------------------------------------------------------------------

TEST_F(MainWindowTest, CountersAfterLevelCommands) {
    EXPECT_EQ(Text(form->Panel1), "99");  // the start-up board
    EXPECT_EQ(Text(form->Panel2), "0");
    Press(Qt::RightButton, Cell{0, 0});
    EXPECT_EQ(Text(form->Panel1), "98");
    // Waits for a real tick so that the seconds are no longer "0"; only then does the reset
    // checked in the first case below prove something.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Panel2->text() != "0"; }, 5000));

    struct Case {
        QAction* command;
        const char* bombs;
        // Rows come first here, the other way round from Cell: Professional is 16 rows by 30
        // columns.
        int rows, cols;
    };
    const Case cases[] = {
        {form->Novice1, "10", 9, 9},
        {form->Skilled1, "40", 16, 16},
        {form->Professional1, "99", 16, 30},
        {form->Godlike1, "150", 16, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command->text().toStdString());
        c.command->trigger();
        EXPECT_EQ(Text(form->Panel1), c.bombs);
        EXPECT_EQ(Text(form->Panel2), "0");
        EXPECT_EQ(Board().RowCount, c.rows);
        EXPECT_EQ(Board().ColCount, c.cols);
        EXPECT_EQ(Board().GridView2.VisibleColumnCount(), c.cols);
        EXPECT_FALSE(form->Timer1.IsOn());
    }
    // "New Game" plays the same level again.
    Press(Qt::RightButton, Cell{3, 3});
    // The flag just set has lowered the counter, so seeing "150" again shows that the board was
    // really started anew.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(Text(form->Panel1), "150");
    EXPECT_EQ(Board().GameName, "Godlike");
}

TEST_F(MainWindowTest, MoreFlagsThanBombsShowANegativeCount) {
    form->Novice1->trigger();
    const std::vector<Cell> safe = SafeCells();
    // Eleven flags against ten bombs give 10 - 11 = -1. None of them is on a bomb, so the board
    // must stay open even as the counter passes zero: the count alone does not decide a win.
    for (int i = 0; i < 11; ++i) Press(Qt::RightButton, safe[i]);
    EXPECT_EQ(Text(form->Panel1), "-1");
    EXPECT_EQ(Board().BombsLeft, -1);
    EXPECT_TRUE(form->GridView2->isEnabled());
    Press(Qt::RightButton, safe[0]);  // flag to question mark
    EXPECT_EQ(Text(form->Panel1), "0");
    EXPECT_TRUE(form->GridView2->isEnabled());
}

// --- pause ---------------------------------------------------------------------

TEST_F(MainWindowTest, PauseBeforeTheFirstPressDoesNothing) {
    form->Novice1->trigger();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_FALSE(form->Panel3->isVisible());
    EXPECT_TRUE(form->GridView2->isEnabled());
    EXPECT_FALSE(form->Timer1.IsOn());
    EXPECT_FALSE(Board().Paused);
}

TEST_F(MainWindowTest, PauseCoversTheBoardAndPauseAgainResumes) {
    form->Novice1->trigger();
    const Cell cell{3, 3};
    // Pausing needs a running game, and this press starts it.
    Press(Qt::RightButton, Cell{0, 0});
    ASSERT_TRUE(form->Timer1.IsOn());

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_TRUE(Board().Paused);
    EXPECT_TRUE(form->Panel3->isVisible());
    EXPECT_EQ(form->Panel3->geometry(), form->GridView2->geometry());
    // The board is covered and disabled as well, so neither the mouse nor the keyboard can play on
    // during a pause.
    EXPECT_FALSE(form->GridView2->isEnabled());
    EXPECT_FALSE(form->Timer1.IsOn());

    // A press where the board lies lands on the cover.
    PressWindow(Qt::RightButton, cell);
    EXPECT_EQ(Tile(cell), TileCovered);
    // The seconds stand still.
    const QString seconds = form->Panel2->text();
    // Longer than the one-second interval, so a clock still running would have ticked at least
    // once.
    QTest::qWait(1300);
    EXPECT_EQ(form->Panel2->text(), seconds);

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_FALSE(Board().Paused);
    EXPECT_FALSE(form->Panel3->isVisible());
    EXPECT_TRUE(form->GridView2->isEnabled());
    EXPECT_TRUE(form->Timer1.IsOn());
    // The same point that did nothing under the cover now sets a flag, which shows that the
    // earlier press was aimed at the right place.
    PressWindow(Qt::RightButton, cell);
    EXPECT_EQ(Tile(cell), TileFlag);
}

TEST_F(MainWindowTest, AnyStartEndsAPause) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"New Game", [&] { QTest::mouseClick(form->Button1, Qt::LeftButton); }},
        {"a level command", [&] { form->Skilled1->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own running game, because "Pause" does nothing before the first
        // press.
        form->Novice1->trigger();
        Press(Qt::RightButton, Cell{0, 0});
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        ASSERT_TRUE(form->Panel3->isVisible());
        c.start();
        EXPECT_FALSE(Board().Paused);
        EXPECT_FALSE(form->Panel3->isVisible());
        EXPECT_TRUE(form->GridView2->isEnabled());
        // A new board waits for its first press; the clock does not carry on from the paused game.
        EXPECT_FALSE(form->Timer1.IsOn());
    }
}

// --- Timer1 ----------------------------------------------------------------------

// Milliseconds from the first switch-on to each tick of a fresh clock.
class ClockTimerTest : public ::testing::Test {
protected:
    // The stopwatch starts just before the timer, so a tick's reading is not shorter than the time
    // the timer really ran.
    void SetUp() override {
        QObject::connect(&timer, &ui::ClockTimer::tick, [this] { ticks.push_back(clock.elapsed()); });
        clock.start();
        timer.SetOn(true);
    }
    // Runs the event loop, without which the timer could not fire, for up to four seconds. It
    // returns at once if a tick is already recorded, so a test that waits again has to clear
    // `ticks` first.
    bool WaitForTick() {
        return QTest::qWaitFor([&] { return !ticks.empty(); }, 4000);
    }

    ui::ClockTimer timer;
    QElapsedTimer clock;
    std::vector<qint64> ticks;
};

TEST_F(ClockTimerTest, SwitchingOnWhileOnKeepsTheRhythm) {
    // Half an interval: the tick that is already due comes about 500 ms after the second
    // switch-on, a restarted one about 1000 ms after it. The limit of 900 separates the two.
    QTest::qWait(500);
    const qint64 again = clock.elapsed();
    timer.SetOn(true);
    EXPECT_TRUE(timer.IsOn());
    ASSERT_TRUE(WaitForTick());
    // A restart would put the tick a full second after `again`.
    EXPECT_LT(ticks[0] - again, 900) << "switched on again at " << again << " ms";
    EXPECT_GE(ticks[0], 950);
}

TEST_F(ClockTimerTest, OffDropsThePartRunAndOnStartsAFullInterval) {
    struct Case {
        const char* name;
        int offFor;  // ms between switching off and on again
    };
    for (const Case& c : {Case{"on again at once", 0}, Case{"on again after a while", 300}}) {
        SCOPED_TRACE(c.name);
        ticks.clear();
        // Changes nothing in the first pass, where SetUp has already switched the timer on. The
        // second pass needs it, because the first one ends with the timer off.
        timer.SetOn(true);
        QTest::qWait(600);
        timer.SetOn(false);
        // Read after switching off, so any tick with a later reading was delivered while the timer
        // should have been silent.
        const qint64 off = clock.elapsed();
        EXPECT_FALSE(timer.IsOn());
        if (c.offFor > 0) QTest::qWait(c.offFor);
        // A tick before the switch-off only means the machine was slow.
        std::erase_if(ticks, [&](qint64 tick) { return tick <= off; });
        EXPECT_TRUE(ticks.empty()) << "ticked while off";
        const qint64 on = clock.elapsed();
        timer.SetOn(true);
        ASSERT_TRUE(WaitForTick());
        // If the 600 ms before the switch-off still counted, the tick would come after about 400
        // ms. The 50 ms below a full second allow for a slightly early tick.
        EXPECT_GE(ticks[0] - on, 950) << "switched on again at " << on << " ms";
        timer.SetOn(false);
        // Readings start from zero again for the next case, whose loop pass begins by clearing the
        // old ticks.
        clock.restart();
    }
}

// --- options, layout, exit ------------------------------------------------------------

TEST_F(MainWindowTest, OptionTogglesChangeFlagsAndCheckMarksOnly) {
    // Starts the game, so that the options are switched in the middle of play and any side effect
    // on tiles, counter or clock would show.
    Press(Qt::RightButton, Cell{5, 5});
    const std::vector<int> tiles = AllTiles();
    const std::string bombsLeft = Text(form->Panel1);
    struct Option {
        QAction* item;
        // A pointer to the member pairs each menu item with its own flag, so one loop can check
        // all three and notice an item wired to the wrong flag.
        bool game::BoardState::*flag;
    };
    const Option options[] = {
        {form->Clearing1, &game::BoardState::ClearingOn},
        {form->Mark1, &game::BoardState::MarkOn},
        {form->Flagp1, &game::BoardState::FlagProtectionOn},
    };
    for (const Option& o : options) {
        SCOPED_TRACE(o.item->text().toStdString());
        EXPECT_TRUE(o.item->isChecked());
        EXPECT_TRUE(Board().*o.flag);
        o.item->trigger();
        EXPECT_FALSE(o.item->isChecked());
        EXPECT_FALSE(Board().*o.flag);
        for (const Option& other : options) {
            if (other.item != o.item) {
                EXPECT_EQ(Board().*other.flag, other.item->isChecked());
            }
        }
        // Switching back leaves every option on, the state in which the next pass of the loop
        // expects to find its own.
        o.item->trigger();
        EXPECT_TRUE(o.item->isChecked());
        EXPECT_TRUE(Board().*o.flag);
    }
    EXPECT_EQ(AllTiles(), tiles);
    EXPECT_EQ(Text(form->Panel1), bombsLeft);
    EXPECT_TRUE(form->Timer1.IsOn());
    EXPECT_TRUE(Board().GameRunning);
}

TEST_F(MainWindowTest, NextPressFollowsAToggledOption) {
    form->Novice1->trigger();
    const Cell cell{6, 2};
    form->Mark1->trigger();  // off: a flag goes straight back to covered
    Press(Qt::RightButton, cell);
    Press(Qt::RightButton, cell);
    EXPECT_EQ(Tile(cell), TileCovered);
    form->Mark1->trigger();  // on again: the cycle passes the question mark
    // The cell is covered again at this point, so both pairs of presses begin from the same state
    // and differ only in the option.
    Press(Qt::RightButton, cell);
    Press(Qt::RightButton, cell);
    EXPECT_EQ(Tile(cell), TileQuestion);
}

TEST_F(MainWindowTest, ControlGeometry) {
    QWidget* client = form->centralWidget();
    EXPECT_EQ(client->size(), QSize(621, 334));
    EXPECT_EQ(client->y(), form->menuBar()->geometry().bottom() + 1) << "client area below the menu";
    EXPECT_EQ(form->size(), QSize(621, 334 + client->y()));

    struct Place {
        const char* name;
        QWidget* control;
        QRect geometry;
    };
    const Place places[] = {
        {"Panel1", form->Panel1, {8, 8, 81, 33}},     {"Panel2", form->Panel2, {529, 8, 81, 33}},
        {"Button1", form->Button1, {224, 8, 81, 33}}, {"Button2", form->Button2, {312, 8, 81, 33}},
        {"Panel3", form->Panel3, {8, 48, 602, 275}},  {"GridView2", form->GridView2, {8, 48, 602, 275}},
    };
    for (const Place& p : places) {
        // Geometry is relative to the parent, so the rectangles in the table mean something only
        // if each control sits directly in the client area.
        EXPECT_EQ(p.control->parentWidget(), client) << p.name;
        EXPECT_EQ(p.control->geometry(), p.geometry) << p.name;
    }
    EXPECT_EQ(Text(form->Panel1), "99");
    EXPECT_EQ(Text(form->Panel2), "0");
    EXPECT_EQ(form->Button1->text(), "New Game");
    EXPECT_EQ(form->Button2->text(), "Pause");
    EXPECT_EQ(Text(form->Panel3), "Pause");
    EXPECT_FALSE(form->Panel3->isVisible());
    EXPECT_EQ(form->windowTitle(), "[KH]-Tarnhollow");

    // A fixed frame with no maximise button, whatever the level.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Taken at the Professional size of the board. The smaller level must shrink neither the
    // window nor the grid area, only hide columns.
    const QSize size = form->size();
    form->Novice1->trigger();
    EXPECT_EQ(form->size(), size);
    EXPECT_EQ(form->GridView2->geometry(), QRect(8, 48, 602, 275));
}

TEST_F(MainWindowTest, BoardShowsNoFocusUntilTheWindowIsActiveAndTabReachesIt) {
    // A window manager activates the new window; the focus then goes to the
    // bare client area, not to the board.
    form->activateWindow();
    // Until the window is active, focusWidget() may be null, and the key press further down needs
    // a widget to go to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_FALSE(form->GridView2->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), form->centralWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->GridView2->hasFocus());
}

TEST_F(MainWindowTest, ClosingWritesTheSettings) {
    struct Road {
        const char* name;
        std::function<void()> close;
    };
    const Road roads[] = {
        {"Exit", [&] { form->Exit1->trigger(); }},
        {"the window's close button", [&] { form->close(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // The previous road closed the window, so it has to be shown again before it can be moved
        // and closed another way.
        form->show();
        form->move(123, 77);
        form->Skilled1->trigger();
        form->Mark1->trigger();
        // The same window serves both roads, so the toggle turns the option off in the first pass
        // and on in the second. The expected value is therefore read from the menu, and both
        // values get written once.
        const bool mark = form->Mark1->isChecked();
        road.close();
        EXPECT_FALSE(form->isVisible());

        // Opened after the close, so it reads what closing has written and not what was there
        // before.
        platform::TRegistry store;
        ASSERT_TRUE(store.OpenKey(std::string(records::SettingsKey), false));
        EXPECT_EQ(store.ReadInteger("FLeft"), 123);
        EXPECT_EQ(store.ReadInteger("FTop"), 77);
        EXPECT_EQ(store.ReadString("LastGame"), "Skilled");
        EXPECT_EQ(store.ReadBool("Clearing"), true);
        EXPECT_EQ(store.ReadBool("Mark"), mark);
        EXPECT_EQ(store.ReadBool("FlagProtection"), true);
    }
}

}  // namespace
