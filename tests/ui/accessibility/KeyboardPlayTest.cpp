// Whole games played with the keyboard alone, as a player who uses no mouse
// plays them: F10 and the arrow keys through the menu, the custom game
// dialog filled in and confirmed with Enter, Tab to the board, the arrow
// keys to a cell and the press keys on it. Every key goes to whatever has
// the keyboard focus, as the keyboard's keys do.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "game/GameState.h"
#include "tests/support/BoardKeys.h"
#include "tests/ui/ModalAnswerer.h"
#include "tests/ui/PrivateStore.h"
#include "tests/ui/TestSeedClock.h"
#include "ui/board/TileGridView.h"
#include "ui/widgets/LabeledEdit.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

namespace {

using game::AnswerBomb;
using game::GameState;

struct Cell {
    int col;
    int row;
};

class KeyboardPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        form1.FormCreate();
        form1.SetSecondaryWindows({&form2, nullptr, nullptr});
        form1.show();
        ActivateMainWindow();
    }

    // What the window manager does when a window is shown or another one
    // leaves: the main window becomes the active one.
    void ActivateMainWindow() {
        form1.activateWindow();
        WaitUntilActive(&form1);
    }

    static void WaitUntilActive(QWidget* window) {
        for (int i = 0; i < 200 && QApplication::activeWindow() != window; ++i) QTest::qWait(10);
        ASSERT_EQ(QApplication::activeWindow(), window) << "not active: " << window->windowTitle().toStdString();
    }

    // Where a key goes: an open menu first, else the focus of the active
    // window.
    QWidget* KeyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        QWidget* window = QApplication::activeWindow();
        if (window == nullptr) return nullptr;
        return window->focusWidget() != nullptr ? window->focusWidget() : window;
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = KeyTarget();
        ASSERT_NE(target, nullptr) << "no window takes keys";
        QTest::keyClick(target, key, modifiers);
    }

    void Type(const QString& text) {
        Key(Qt::Key_A, Qt::ControlModifier);  // over what is there
        QTest::keyClicks(KeyTarget(), text);
    }

    // Tab until the board has the focus, as a player would.
    void TabToBoard() {
        for (int i = 0; i < 8 && QApplication::focusWidget() != form1.GridView2; ++i) {
            Key(Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), form1.GridView2);
    }

    void GoTo(Cell c) {
        for (Qt::Key key : testing_support::KeysToCell(c.col, c.row)) Key(key);
        ASSERT_EQ(Board().SelCol, c.col);
        ASSERT_EQ(Board().SelRow, c.row);
    }

    game::BoardState& Board() { return form1.Board(); }
    int Tile(Cell c) { return Board().GridView2.CellValue(c.col, c.row); }

    std::vector<Cell> Cells(bool bombs) {
        std::vector<Cell> found;
        for (int c = 0; c < Board().ColCount; ++c) {
            for (int r = 0; r < Board().RowCount; ++r) {
                if ((Board().GridView1.CellValue(c, r) == AnswerBomb) == bombs) found.push_back({c, r});
            }
        }
        return found;
    }

    testing_ui::PrivateStore store;  // outlives the windows
    testing_ui::TestSeedClock clock{20240702};
    ui::TForm1 form1{nullptr, &clock};
    ui::TForm2 form2{&form1};
};

TEST_F(KeyboardPlayTest, CustomGameToAWin) {
    testing_ui::ModalAnswerer answerer;

    // F10 opens "Game"; Down, Down reaches "Unranked"; Enter chooses it.
    Key(Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), form1.Spiel1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_TRUE(form2.isVisible());
    ASSERT_FALSE(form1.isEnabled());

    // Three rows, four columns, two bombs; Tab to OK and Enter.
    // The dialog becomes the active window once the menu has gone, with the
    // focus in its first field.
    WaitUntilActive(&form2);
    ASSERT_EQ(QApplication::focusWidget(), form2.LabeledEdit1);
    Type("3");
    Key(Qt::Key_Tab);
    Type("4");
    Key(Qt::Key_Tab);
    Type("2");
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form2.Button1);
    Key(Qt::Key_Return);
    ASSERT_FALSE(form2.isVisible());
    ASSERT_EQ(Board().RowCount, 3);
    ASSERT_EQ(Board().ColCount, 4);
    ASSERT_EQ(Board().BombCount, 2);
    ActivateMainWindow();

    // A safe cell uncovered with Space, then every bomb flagged with F.
    TabToBoard();
    const std::vector<Cell> bombs = Cells(true);
    ASSERT_EQ(bombs.size(), 2u);
    const Cell safe = Cells(false).front();
    GoTo(safe);
    Key(Qt::Key_Space);
    EXPECT_EQ(Tile(safe), game::TileForAnswer(Board().GridView1.CellValue(safe.col, safe.row)));
    EXPECT_EQ(form1.GameCore().State(), GameState::Running);
    GoTo(bombs[0]);
    Key(Qt::Key_F);
    EXPECT_EQ(form1.Panel1->text(), "1");
    GoTo(bombs[1]);
    Key(Qt::Key_F);

    EXPECT_EQ(form1.GameCore().State(), GameState::Won);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "You`ve won this Unranked Game!");
    EXPECT_EQ(Tile(bombs[0]), game::TileFlag);
    EXPECT_EQ(Tile(bombs[1]), game::TileFlag);
    EXPECT_FALSE(form1.Timer1.IsOn());
    EXPECT_FALSE(Board().GridView2.Enabled());
}

TEST_F(KeyboardPlayTest, RankedGameToALoss) {
    // F10, Down to "Ranked", Right into it ("Novice" comes first), Enter.
    Key(Qt::Key_F10);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), form1.Ranked1);
    Key(Qt::Key_Return);
    ASSERT_EQ(Board().GameName, "Novice");
    ASSERT_EQ(form1.GameCore().State(), GameState::Waiting);
    TabToBoard();

    // The first press key starts the clock, as the first mouse press does.
    const std::vector<Cell> bombs = Cells(true);
    GoTo(bombs[0]);
    Key(Qt::Key_F);
    EXPECT_EQ(Tile(bombs[0]), game::TileFlag);
    EXPECT_TRUE(form1.Timer1.IsOn());
    EXPECT_TRUE(Board().GameRunning);
    EXPECT_EQ(form1.Panel1->text(), "9");

    // R repeats the last press, a flag, where the selection now is.
    GoTo(bombs[1]);
    Key(Qt::Key_R);
    EXPECT_EQ(Tile(bombs[1]), game::TileFlag);
    EXPECT_EQ(form1.Panel1->text(), "8");

    // Enter on a bomb loses: every bomb shown, the flagged ones as such.
    GoTo(bombs[2]);
    Key(Qt::Key_Return);
    EXPECT_EQ(form1.GameCore().State(), GameState::Lost);
    EXPECT_EQ(Tile(bombs[0]), game::TileBombFlagged);
    EXPECT_EQ(Tile(bombs[2]), game::TileBomb);
    EXPECT_FALSE(form1.Timer1.IsOn());

    // The lost board keeps the focus: the keys walk it for review, and its
    // selection follows them, but it takes no more presses.
    EXPECT_EQ(QApplication::focusWidget(), form1.GridView2);
    const Cell safe = Cells(false).front();
    GoTo(safe);
    const int before = Tile(safe);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_F, Qt::Key_R}) Key(key);
    EXPECT_EQ(Tile(safe), before);
    EXPECT_EQ(form1.GameCore().State(), GameState::Lost);
    EXPECT_EQ(QApplication::focusWidget(), form1.GridView2);

    // New Game, by Tab and Space, and the board plays again from there.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    EXPECT_EQ(form1.GameCore().State(), GameState::Waiting);
    Key(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), form1.GridView2);
    Key(Qt::Key_F);
    EXPECT_EQ(Tile(safe), game::TileFlag);
}

}  // namespace
