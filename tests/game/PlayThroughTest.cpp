// Whole games played through the entry points the main window calls, from
// the start of a game to a win or a loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "game/Game.h"
#include "tests/game/TestDoubles.h"

namespace gametest {
namespace {

using game::MouseButton;
using Kind = WindowCall::Kind;

bool IsBomb(const game::BoardState& b, int c, int r) {
    return b.GridView1.CellValue(c, r) == game::AnswerBomb;
}

// A player who knows where the bombs are: uncovers every safe cell that is
// still covered, a second of play between presses, pauses once on the way,
// then flags every bomb.
void PlayToAWin(Rig& rig) {
    const game::BoardState& b = rig.board();
    bool paused = false;
    for (int c = 0; c < b.ColCount; ++c) {
        for (int r = 0; r < b.RowCount; ++r) {
            if (IsBomb(b, c, r) || b.GridView2.CellValue(c, r) != game::TileCovered) continue;
            rig.Press(c, r);
            ASSERT_EQ(CheckInvariants(b, rig.window), "");
            rig.RunClock(1);
            if (!paused) {
                paused = true;
                rig.game.PauseClicked();
                rig.RunClock(30);
                rig.game.PauseClicked();
            }
        }
    }
    for (int c = 0; c < b.ColCount; ++c) {
        for (int r = 0; r < b.RowCount; ++r) {
            if (IsBomb(b, c, r)) rig.RightPress(c, r);
            ASSERT_EQ(CheckInvariants(b, rig.window), "");
        }
    }
}

TEST(PlayThrough, RankedGameToAWin) {
    Rig rig;
    rig.game.StartLevel(game::Novice);
    PlayToAWin(rig);

    const game::BoardState& b = rig.board();
    const auto records = rig.window.Only(Kind::RecordTime);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "Novice");
    EXPECT_EQ(records[0].number, b.ElapsedSeconds);
    EXPECT_EQ(records[0].number, rig.window.secondsShown);
    EXPECT_EQ(rig.window.calls.back(), records[0]);
    EXPECT_EQ(CountTiles(b, game::TileCovered), 0);
    EXPECT_EQ(CountTiles(b, game::TileFlag), 10);
    EXPECT_EQ(rig.window.bombsLeftShown, 0);
    EXPECT_FALSE(b.GridView2.Enabled());
    EXPECT_TRUE(rig.window.Only(Kind::Message).empty());
}

TEST(PlayThrough, StartUpGameToALoss) {
    Rig rig;
    rig.board().GameName = "Godlike";
    rig.game.ChooseStartupLevel();
    const game::BoardState& b = rig.board();

    // Two safe presses, a few seconds, then a bomb.
    int safe = 0;
    for (int c = 0; c < b.ColCount && safe < 2; ++c) {
        if (!IsBomb(b, c, 7)) {
            rig.Press(c, 7);
            rig.RunClock(2);
            ++safe;
        }
    }
    int bombCol = 0, bombRow = 0;
    while (!IsBomb(b, bombCol, bombRow)) {
        if (++bombRow == b.RowCount) {
            bombRow = 0;
            ++bombCol;
        }
    }
    rig.Press(bombCol, bombRow);

    EXPECT_EQ(CountTiles(b, game::TileBomb) + CountTiles(b, game::TileBombFlagged), 150);
    EXPECT_FALSE(rig.window.ClockOn());
    EXPECT_FALSE(b.GridView2.Enabled());
    EXPECT_EQ(rig.window.secondsShown, 4);
    EXPECT_TRUE(rig.window.Only(Kind::RecordTime).empty());
    EXPECT_TRUE(rig.window.Only(Kind::Message).empty());
    EXPECT_EQ(CheckInvariants(b, rig.window), "");
}

TEST(PlayThrough, UnrankedGameToAWin) {
    Rig rig;
    rig.game.StartUnranked(6, 13, 12);
    PlayToAWin(rig);
    EXPECT_TRUE(rig.window.Only(Kind::RecordTime).empty());
    EXPECT_EQ(rig.window.Only(Kind::Message),
              (std::vector<WindowCall>{
                  {Kind::Message, 0, "You`ve won this Unranked Game!", false, false}}));
}

// The smallest boards the dialog lets through: one bomb and one safe cell.
TEST(PlayThrough, TwoCellBoards) {
    for (auto [rows, cols] : {std::pair{1, 2}, std::pair{2, 1}}) {
        Rig rig;
        rig.game.StartUnranked(rows, cols, 1);
        const game::BoardState& b = rig.board();
        const int bombCol = IsBomb(b, 0, 0) ? 0 : cols - 1;
        const int bombRow = IsBomb(b, 0, 0) ? 0 : rows - 1;
        ASSERT_TRUE(IsBomb(b, bombCol, bombRow));
        rig.Press(cols - 1 - bombCol, rows - 1 - bombRow);
        EXPECT_EQ(CountTiles(b, game::TileDigit1), 1);
        rig.RightPress(bombCol, bombRow);
        EXPECT_EQ(rig.window.Only(Kind::Message).size(), 1u);
    }
}

}  // namespace
}  // namespace gametest
