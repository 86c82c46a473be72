// Presses on the tile grid: the right-press cycle, the left press with flag
// protection, the loss, the win check, and presses that miss the board.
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

// The tests start from kThreeBombs, five columns by four rows with bombs at column, row (0, 0),
// (2, 2) and (4, 3). The digits expected below follow from that: (1, 1) touches the first two
// bombs and reads 2, while (4, 1) touches none and is empty.
class PlayerActions : public ::testing::Test {
protected:
    void SetUp() override { Arrange(rig, kThreeBombs); }

    // Takes the column first, as the presses do, but Tiles gives one string per row, so the
    // indexes swap.
    char Tile(int col, int row) { return Tiles(rig.board())[row][col]; }
    // Paints the tiles without any press, so the count has to be rebuilt by hand: three bombs and
    // "FF###" give 1, whether or not the flags sit on bombs.
    void Mark(const std::vector<std::string>& tiles) {
        SetTiles(rig.board(), tiles);
        const int flags = CountTiles(rig.board(), game::TileFlag);
        rig.board().BombsLeft = rig.board().BombCount - flags;
        rig.window.ShowBombsLeft(rig.board().BombsLeft);
        // Cleared last, so the ShowBombsLeft call just made is not taken for the result of a
        // press.
        rig.window.calls.clear();
    }
    // Needs the three cells covered, since a press on a flagged one would lift its flag. From a
    // count of 3 the last press reaches 0 and wins; with one surplus flag elsewhere it ends at -1.
    void FlagAllBombs() {
        rig.RightPress(0, 0);
        rig.RightPress(2, 2);
        rig.RightPress(4, 3);
    }
    // Reads the call log, so clearing the log also forgets a win. It holds for ranked names only;
    // an unranked win sends a Message instead.
    bool Won() const { return !rig.window.Only(Kind::RecordTime).empty(); }
    // False before the first press too, because the clock is not on yet.
    bool StillPlaying() {
        return rig.window.ClockOn() && rig.board().GridView2.Enabled() && rig.board().GameRunning;
    }

    Rig rig;
};

// The characters are tiles as Tiles draws them. The change is relative to the count after Mark has
// allowed for the starting tile: 'F' starts at 2, and +1 makes 3.
struct RightCase {
    bool markOn;
    int col, row;
    char before, after;
    int bombsLeftChange;
};

// GoogleTest finds this overload through the type's namespace and uses it to name the failing
// case; without it the parameter would appear as raw bytes.
void PrintTo(const RightCase& c, std::ostream* os) {
    *os << "Mark " << (c.markOn ? "on" : "off") << ": '" << c.before << "' -> '" << c.after
        << "'";
}

// The fixture already derives from Test, so only WithParamInterface is added; TestWithParam would
// bring in a second Test base.
class RightPressTable : public PlayerActions, public ::testing::WithParamInterface<RightCase> {};

TEST_P(RightPressTable, CyclesTheMarks) {
    const RightCase& c = GetParam();
    rig.board().MarkOn = c.markOn;
    std::vector<std::string> tiles(4, "#####");
    tiles[c.row][c.col] = c.before;
    Mark(tiles);
    // Read after Mark, which sets the count itself.
    const int before = rig.board().BombsLeft;

    rig.RightPress(c.col, c.row);

    EXPECT_EQ(Tile(c.col, c.row), c.after);
    EXPECT_EQ(rig.board().BombsLeft, before + c.bombsLeftChange);
    const auto shown = rig.window.Only(Kind::BombsLeft);
    // An unchanged count must not be sent to the window at all; a changed one is sent exactly
    // once.
    if (c.bombsLeftChange == 0) {
        EXPECT_TRUE(shown.empty());
    } else {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].number, before + c.bombsLeftChange);
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, RightPressTable,
                         ::testing::Values(RightCase{true, 1, 0, '?', '#', 0},
                                           RightCase{false, 1, 0, '?', '#', 0},
                                           RightCase{true, 1, 0, 'F', '?', +1},
                                           RightCase{false, 1, 0, 'F', '#', +1},
                                           RightCase{true, 1, 0, '#', 'F', -1},
                                           RightCase{false, 0, 0, '#', 'F', -1},
                                           RightCase{true, 1, 0, '1', '1', 0},
                                           RightCase{false, 3, 0, '.', '.', 0}));

TEST_F(PlayerActions, RightPressesCycleThroughTheQuestionMarkOnlyWithMarkOn) {
    struct Step {
        char tile;
        int bombsLeft;
    };
    rig.board().MarkOn = true;
    // The flag costs one and the question mark gives it back at once, so going on to covered
    // leaves 3. The last step leaves a flag for the next loop to start from.
    for (Step want : {Step{'F', 2}, Step{'?', 3}, Step{'#', 3}, Step{'F', 2}}) {
        rig.RightPress(1, 0);
        EXPECT_EQ(Tile(1, 0), want.tile);
        EXPECT_EQ(rig.board().BombsLeft, want.bombsLeft);
    }
    rig.board().MarkOn = false;
    for (Step want : {Step{'#', 3}, Step{'F', 2}, Step{'#', 3}}) {
        rig.RightPress(1, 0);
        EXPECT_EQ(Tile(1, 0), want.tile);
        EXPECT_EQ(rig.board().BombsLeft, want.bombsLeft);
    }
}

class FirstPress : public PlayerActions, public ::testing::WithParamInterface<MouseButton> {};

// Whatever the button, the first press of a game switches the clock on, once.
TEST_P(FirstPress, StartsTheClock) {
    // Neither cell can end the game: a left or middle press opens safe cells, and two right
    // presses only bring the count from 3 to 1.
    rig.Press(4, 0, GetParam());
    rig.Press(4, 1, GetParam());
    EXPECT_TRUE(rig.window.ClockOn());
    EXPECT_TRUE(rig.board().GameRunning);
    const auto clock = rig.window.Only(Kind::Clock);
    ASSERT_EQ(clock.size(), 1u);
    EXPECT_EQ(clock[0].number, 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FirstPress,
                         ::testing::Values(MouseButton::Left, MouseButton::Right,
                                           MouseButton::Middle));

// A fresh program has selected (0, 0) and pressed neither button yet, so a
// middle press is a left press on (0, 0): here a bomb.
TEST(MiddlePress, AtProgramStartIsALeftPressOnTheFirstCell) {
    Rig rig;
    Arrange(rig, kThreeBombs);
    rig.game.MouseDown(MouseButton::Middle);
    EXPECT_EQ(Tiles(rig.board())[0][0], 'B');
    EXPECT_FALSE(rig.board().GridView2.Enabled());
}

TEST_F(PlayerActions, MiddlePressRepeatsTheLastActionOnTheSelectedCell) {
    rig.RightPress(1, 0);
    rig.game.SelectCell(3, 3);  // moved by the keyboard: no press
    // A middle press does not replace the remembered button, so the second one is still a right
    // press and turns the flag into a question mark.
    rig.game.MouseDown(MouseButton::Middle);
    EXPECT_EQ(Tile(3, 3), 'F');
    rig.game.MouseDown(MouseButton::Middle);
    EXPECT_EQ(Tile(3, 3), '?');

    rig.Press(1, 1, MouseButton::Left);
    rig.game.SelectCell(4, 2);
    rig.game.MouseDown(MouseButton::Middle);
    EXPECT_EQ(Tile(1, 1), '2');
    EXPECT_EQ(Tile(4, 2), '1');
}

TEST_F(PlayerActions, FlagProtectionKeepsTheFlag) {
    rig.board().FlagProtectionOn = true;
    // One flag covers a bomb and the other a safe cell: protection must not depend on what lies
    // beneath.
    Mark({"FF###", "#####", "#####", "#####"});
    rig.Press(1, 0);
    rig.Press(0, 0);
    EXPECT_EQ(Tiles(rig.board())[0], "FF###");
    EXPECT_EQ(rig.board().BombsLeft, 1);
    EXPECT_TRUE(rig.window.Only(Kind::BombsLeft).empty());
    EXPECT_TRUE(StillPlaying());
}

TEST_F(PlayerActions, WithoutFlagProtectionALeftPressUncoversTheFlag) {
    rig.board().FlagProtectionOn = false;
    Mark({"#F#F#", "#####", "#####", "#####"});
    rig.Press(1, 0);
    EXPECT_EQ(Tile(1, 0), '1');
    EXPECT_EQ(rig.board().BombsLeft, 2);
    // An empty flagged cell opens and clears its surroundings.
    rig.Press(3, 0);
    EXPECT_EQ(Tiles(rig.board())[0], "#1...");
    EXPECT_EQ(rig.board().BombsLeft, 3);
    // One update for each flag lifted, taking the count from 1 to 2 and then 3.
    ASSERT_EQ(rig.window.Only(Kind::BombsLeft).size(), 2u);
    EXPECT_EQ(rig.window.bombsLeftShown, 3);
}

TEST_F(PlayerActions, WithoutFlagProtectionAFlaggedBombLosesAndShowsFlagged) {
    rig.board().FlagProtectionOn = false;
    Mark({"F####", "#####", "##F##", "#####"});
    rig.Press(0, 0);
    EXPECT_EQ(rig.board().BombsLeft, 2);
    EXPECT_EQ(rig.window.bombsLeftShown, 2);
    // The pressed bomb shows as flagged although its flag has already gone back into the count,
    // which rose from 1 to 2. The bomb without a flag shows as 'B'.
    EXPECT_EQ(Tiles(rig.board()),
              (std::vector<std::string>{"X####", "#####", "##X##", "####B"}));
    EXPECT_FALSE(rig.board().GridView2.Enabled());
    EXPECT_FALSE(Won());
}

TEST_F(PlayerActions, LeftPressOnAQuestionMarkUncoversAsIfCovered) {
    Mark({"#?#?#", "#####", "#####", "#####"});
    rig.Press(1, 0);
    rig.Press(3, 0);
    EXPECT_EQ(Tiles(rig.board()), (std::vector<std::string>{"#1...", "#211.", "###21", "#####"}));
}

TEST_F(PlayerActions, WithoutClearingOnlyThePressedCellOpensUntilPressedAgain) {
    rig.board().ClearingOn = false;
    rig.Press(4, 0);
    EXPECT_EQ(Tiles(rig.board()), (std::vector<std::string>{"####.", "#####", "#####", "#####"}));
    rig.board().ClearingOn = true;
    // Pressing an empty cell that is already open still spreads. It runs through (4, 0), (3, 0),
    // (2, 0) and (4, 1), opens the digits around them and stops there, so the empty cell at (0, 2)
    // stays covered.
    rig.Press(4, 0);
    EXPECT_EQ(Tiles(rig.board()), (std::vector<std::string>{"#1...", "#211.", "###21", "#####"}));
}

TEST_F(PlayerActions, ClearingKeepsAFlagOnTheBorderAndTheCount) {
    Mark({"#####", "###F#", "#####", "#####"});  // (3, 1) holds a 1
    rig.Press(4, 0);
    EXPECT_EQ(Tiles(rig.board())[1], "#21F.");
    EXPECT_EQ(rig.board().BombsLeft, 2);
    EXPECT_TRUE(rig.window.Only(Kind::BombsLeft).empty());
}

TEST_F(PlayerActions, LossShowsEveryBombAndStopsWithoutAMessage) {
    // The marks cover four cases: a flag on a safe cell, a question mark on a safe cell, a flag on
    // a bomb and a question mark on a bomb.
    Mark({"#F###", "##?##", "##F##", "####?"});
    rig.Press(4, 0);  // clears the top right corner
    rig.RunClock(3);
    rig.window.calls.clear();

    rig.Press(0, 0);

    // Clearing opened the question mark at (2, 1) but kept the flag at (1, 0), and the loss leaves
    // that wrong flag as it is. The bomb under a question mark shows as 'B', like one without
    // marks.
    EXPECT_EQ(Tiles(rig.board()),
              (std::vector<std::string>{"BF...", "#211.", "##X21", "####B"}));
    // The clock goes off while the grid is still enabled, then the grid is
    // disabled; no message, no record, and the seconds stay as shown.
    EXPECT_EQ(rig.window.calls,
              (std::vector<WindowCall>{{Kind::Clock, 0, "", true, true}}));
    EXPECT_FALSE(rig.board().GridView2.Enabled());
    EXPECT_FALSE(rig.board().GameRunning);
    EXPECT_EQ(rig.window.secondsShown, 3);
}

TEST_F(PlayerActions, FirstPressOnABombLosesAtOnce) {
    rig.Press(2, 2);
    EXPECT_FALSE(rig.window.ClockOn());
    EXPECT_FALSE(rig.board().GameRunning);
    EXPECT_FALSE(rig.board().GridView2.Enabled());
    // The last two values are whether the grid was enabled and the clock running when the call
    // arrived, before it took effect. So switching on carries false and switching off carries
    // true.
    EXPECT_EQ(rig.window.calls, (std::vector<WindowCall>{{Kind::Clock, 1, "", true, false},
                                                         {Kind::Clock, 0, "", true, true}}));
}

TEST_F(PlayerActions, RankedWinStopsEverythingBeforeRecordingTheTime) {
    rig.RightPress(0, 0);
    rig.RunClock(7);
    rig.RightPress(2, 2);
    rig.window.calls.clear();

    // This flag brings the count to 0 with every bomb flagged. The count update still sees a
    // running game; by the time the record is made, clock and grid are both off.
    rig.RightPress(4, 3);

    // Safe cells may stay covered: the flags alone win.
    EXPECT_EQ(rig.window.calls,
              (std::vector<WindowCall>{{Kind::BombsLeft, 0, "", true, true},
                                       {Kind::Clock, 0, "", true, true},
                                       {Kind::RecordTime, 7, "Skilled", false, false}}));
    EXPECT_FALSE(rig.board().GameRunning);
    EXPECT_FALSE(rig.board().GridView2.Enabled());
}

TEST(UnrankedWin, ShowsTheMessageAndRecordsNothing) {
    Rig rig;
    Arrange(rig, kThreeBombs, "Unranked");
    rig.RunClock(2);
    rig.RightPress(0, 0);
    rig.RightPress(2, 2);
    rig.window.calls.clear();

    rig.RightPress(4, 3);

    EXPECT_EQ(rig.window.calls,
              (std::vector<WindowCall>{
                  {Kind::BombsLeft, 0, "", true, true},
                  {Kind::Clock, 0, "", true, true},
                  {Kind::Message, 0, "You`ve won this Unranked Game!", false, false}}));
    EXPECT_FALSE(rig.board().GameRunning);
}

// A level whose name merely resembles "Unranked" is still recorded.
TEST(RankedWin, UnrankedInOtherLetterCaseIsRecordedUnderThatName) {
    Rig rig;
    // A single bomb, so one flag takes the count from 1 to 0 and wins.
    Arrange(rig, {"*."}, "unranked");
    rig.RightPress(0, 0);
    const auto records = rig.window.Only(Kind::RecordTime);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "unranked");
    EXPECT_TRUE(rig.window.Only(Kind::Message).empty());
}

TEST_F(PlayerActions, TakingOffTheSurplusFlagWinsWhenMarkIsOff) {
    rig.board().MarkOn = false;
    rig.RightPress(1, 0);
    // The count passes 0 at the second of these flags, with (4, 3) still unflagged, so nothing is
    // won there. The third takes it to -1, which is allowed.
    FlagAllBombs();
    EXPECT_EQ(rig.board().BombsLeft, -1);
    EXPECT_EQ(rig.window.bombsLeftShown, -1);
    EXPECT_FALSE(Won());

    // Lifting a flag runs the win check as well: -1 becomes 0 and only bombs are flagged.
    rig.RightPress(1, 0);
    EXPECT_TRUE(Won());
}

// Turning the surplus flag into a question mark brings the count to 0 but
// never checks; only a later flag change that reaches 0 again wins.
TEST_F(PlayerActions, QuestionMarkBringingTheCountToZeroDoesNotWin) {
    rig.board().MarkOn = true;
    rig.RightPress(1, 0);
    FlagAllBombs();
    rig.RightPress(1, 0);
    EXPECT_EQ(Tile(1, 0), '?');
    EXPECT_EQ(rig.board().BombsLeft, 0);
    EXPECT_FALSE(Won());
    rig.RightPress(1, 0);  // back to covered, still 0
    EXPECT_FALSE(Won());
    EXPECT_TRUE(StillPlaying());

    rig.RightPress(0, 0);  // flag -> question mark: 1 left
    rig.RightPress(0, 0);  // question mark -> covered
    EXPECT_FALSE(Won());
    rig.RightPress(0, 0);  // covered -> flag: 0 left, all bombs flagged
    EXPECT_TRUE(Won());
    // Won is satisfied by one record or more; this rules out a second.
    EXPECT_EQ(rig.window.Only(Kind::RecordTime).size(), 1u);
}

TEST_F(PlayerActions, LastFlagOnAWrongCellDoesNothing) {
    rig.board().MarkOn = false;
    rig.RightPress(0, 0);
    rig.RightPress(2, 2);
    rig.RightPress(1, 0);
    // A count of 0 is not enough: (1, 0) is flagged in place of the bomb at (4, 3).
    EXPECT_EQ(rig.board().BombsLeft, 0);
    EXPECT_FALSE(Won());
    EXPECT_TRUE(StillPlaying());

    rig.RightPress(1, 0);
    rig.RightPress(4, 3);
    EXPECT_TRUE(Won());
}

TEST_F(PlayerActions, UncoveringEverySafeCellDoesNotWin) {
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 4; ++r) {
            // Many of these cells were already opened by clearing, and pressing them again does no
            // harm. Of 20 cells, the three bombs stay covered.
            if (rig.board().GridView1.CellValue(c, r) != game::AnswerBomb) rig.Press(c, r);
        }
    }
    EXPECT_EQ(CountTiles(rig.board(), game::TileCovered), 3);
    EXPECT_FALSE(Won());
    EXPECT_TRUE(StillPlaying());
    FlagAllBombs();
    EXPECT_TRUE(Won());
}

class EndedGame : public PlayerActions, public ::testing::WithParamInterface<bool> {};

// After a win or a loss no press reaches the board until a new game starts;
// the selection still follows the keys that look the board over.
TEST_P(EndedGame, TakesNoPresses) {
    // True ends the game by a win, false by a loss on the bomb at (0, 0).
    if (GetParam()) {
        FlagAllBombs();
        ASSERT_TRUE(Won());
    } else {
        rig.Press(0, 0);
    }
    const auto before = Snapshot(rig.board());
    const game::BoardState& b = rig.board();
    // Copied as numbers because b refers to the live board and would show any later change.
    const int selCol = b.SelCol, selRow = b.SelRow, left = b.BombsLeft;
    rig.window.calls.clear();

    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        rig.game.MouseDown(button);
    }
    EXPECT_EQ(b.SelCol, selCol);
    EXPECT_EQ(b.SelRow, selRow);
    // (4, 0) is still covered after either ending, so a press that got through would show in the
    // snapshot.
    rig.game.SelectCell(4, 0);
    EXPECT_EQ(b.SelCol, 4);
    EXPECT_EQ(b.SelRow, 0);
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        rig.game.MouseDown(button);
    }

    EXPECT_EQ(Snapshot(rig.board()), before);
    EXPECT_TRUE(rig.window.calls.empty());
    EXPECT_FALSE(rig.window.ClockOn());
    EXPECT_EQ(b.BombsLeft, left);

    rig.game.NewGame();
    // A right press cannot hit a bomb, wherever the new game has put them.
    rig.Press(1, 0, MouseButton::Right);
    EXPECT_TRUE(rig.window.ClockOn());
}

INSTANTIATE_TEST_SUITE_P(WonOrLost, EndedGame, ::testing::Bool());

// Each cell exists on Professional, 30 columns by 16 rows, but lies past column 8 or row 8, the
// last ones on Novice.
struct OutsideCase {
    int col, row;
    MouseButton button;
};

void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << "(" << c.col << ", " << c.row << ") button " << static_cast<int>(c.button);
}

class OutsidePress : public ::testing::TestWithParam<OutsideCase> {};

// The selection carries over from a larger board; a press on a cell this
// board does not have changes nothing, but still starts the clock.
TEST_P(OutsidePress, ChangesNothingButStartsTheClock) {
    const OutsideCase& c = GetParam();
    Rig rig;
    rig.game.StartLevel(game::Professional);
    // A middle press repeats the last button, so that case presses left first. Whatever this press
    // does to the larger board is wiped by the next start; only the selection and the button
    // remain.
    rig.Press(c.col, c.row, c.button == MouseButton::Middle ? MouseButton::Left : c.button);
    rig.game.StartLevel(game::Novice);
    const auto before = Snapshot(rig.board());
    rig.window.calls.clear();

    rig.game.MouseDown(c.button);

    EXPECT_EQ(Snapshot(rig.board()), before);
    EXPECT_EQ(rig.window.calls, (std::vector<WindowCall>{{Kind::Clock, 1, "", true, false}}));
    EXPECT_TRUE(rig.board().GameRunning);
    EXPECT_EQ(rig.board().BombsLeft, 10);
    EXPECT_EQ(CheckInvariants(rig.board(), rig.window), "");
}

// (9, 0) and (8, 9) are the first column and the first row past the edge; (29, 15) is outside both
// ways.
INSTANTIATE_TEST_SUITE_P(Cells, OutsidePress,
                         ::testing::Values(OutsideCase{20, 3, MouseButton::Left},
                                           OutsideCase{9, 0, MouseButton::Right},
                                           OutsideCase{4, 12, MouseButton::Middle},
                                           OutsideCase{29, 15, MouseButton::Right},
                                           OutsideCase{8, 9, MouseButton::Left}));

}  // namespace
}  // namespace gametest
