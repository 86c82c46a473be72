// Turning answers into tiles: one cell, area clearing, the loss display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "game/Uncovering.h"
#include "tests/game/TestDoubles.h"

namespace gametest {
namespace {

using game::BoardState;

// Bombs at (3, 0) and (3, 4). The empty cells on the left and on the right
// meet only through the empty cell (3, 2).
//   answers: 0019100 / 0011100 / 0000000 / 0011100 / 0019100
const std::vector<std::string> kNarrowPass = {
    "...*...",
    ".......",
    ".......",
    ".......",
    "...*...",
};

TEST(UncoverCell, ShowsTheAnswerWhateverTheTileWas) {
    BoardState b;
    LayOut(b, {"*..", "**.", "..."});  // answers: *31 / **1 / 221
    SetTiles(b, {"#F#", "#F?", "2##"});
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) game::UncoverCell(b, c, r);
    }
    // Bombs are left alone, flagged or not: the loss display follows.
    EXPECT_EQ(Tiles(b), (std::vector<std::string>{"#31", "#F1", "221"}));
}

TEST(ClearAround, OpensTheConnectedRegionAndItsBorder) {
    BoardState b;
    LayOut(b, {"......", "......", "....*.", "......"});
    game::UncoverCell(b, 0, 0);
    game::ClearAround(b, 0, 0);
    // The numbered cells right of the bomb touch no empty cell and stay covered.
    EXPECT_EQ(Tiles(b), (std::vector<std::string>{"......", "...111", "...1##", "...1##"}));
}

TEST(ClearAround, SpreadsThroughANarrowPass) {
    BoardState b;
    LayOut(b, kNarrowPass);
    game::UncoverCell(b, 0, 0);
    game::ClearAround(b, 0, 0);
    EXPECT_EQ(Tiles(b), (std::vector<std::string>{
                            "..1#1..",
                            "..111..",
                            ".......",
                            "..111..",
                            "..1#1..",
                        }));
}

// A question mark on the only empty cell linking two areas stops the
// spreading; a question mark on a border digit gives way; flags stay, on an
// empty cell as on a numbered one.
TEST(ClearAround, MarksInTheWay) {
    BoardState b;
    LayOut(b, kNarrowPass);
    SetTiles(b, {
                    "#######",
                    "##?####",
                    "###?###",
                    "##F####",
                    "F######",
                });
    game::UncoverCell(b, 0, 0);
    game::ClearAround(b, 0, 0);
    EXPECT_EQ(Tiles(b), (std::vector<std::string>{
                            "..1####",
                            "..11###",
                            "...?###",
                            "..F1###",
                            "F.1####",
                        }));
}

// Clearing again from an open cell leaves opened cells as they are and
// opens what is still covered around it.
TEST(ClearAround, RunsAgainFromAnOpenCell) {
    BoardState b;
    LayOut(b, kNarrowPass);
    SetTiles(b, {
                    "..1####",
                    "..11###",
                    "...?###",
                    "..F1###",
                    "F.1####",
                });
    b.GridView2.SetCellValue(3, 2, game::TileCovered);  // the question mark taken off
    game::ClearAround(b, 2, 2);
    EXPECT_EQ(Tiles(b), (std::vector<std::string>{
                            "..1#1..",
                            "..111..",
                            ".......",
                            "..F11..",
                            "F.1#1..",
                        }));
}

TEST(ClearAround, WholeLargestBoardFromOneCorner) {
    BoardState b;
    std::vector<std::string> bombs(16, std::string(30, '.'));
    bombs[0][0] = '*';
    LayOut(b, bombs);
    game::UncoverCell(b, 29, 15);
    game::ClearAround(b, 29, 15);

    std::vector<std::string> expected(16, std::string(30, '.'));
    expected[0][0] = '#';
    expected[0][1] = expected[1][0] = expected[1][1] = '1';
    EXPECT_EQ(Tiles(b), expected);
}

TEST(ShowBombs, RevealsEveryBombAndLeavesTheRest) {
    BoardState b;
    LayOut(b, {
                  "*.*.",
                  "....",
                  "*.*.",
              });
    // answers: *2*1 / 2422 / *2*1
    SetTiles(b, {
                    "F?#F",
                    "#4?#",
                    "?F#1",
                });
    game::ShowBombs(b);
    EXPECT_EQ(Tiles(b), (std::vector<std::string>{
                            "X?BF",
                            "#4?#",
                            "BFB1",
                        }));
}

}  // namespace
}  // namespace gametest
