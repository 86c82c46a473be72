// Laying out a board: bomb placement from the clock-seeded generator, and
// the neighbour counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/BoardSetup.h"
#include "game/CellCodes.h"
#include "game/Game.h"
#include "tests/game/TestDoubles.h"

namespace gametest {
namespace {

using game::AnswerBomb;
using game::BoardState;
using platform::Grid;

struct Size {
    int rows;
    int cols;
    int bombs;
};

void PrintTo(const Size& s, std::ostream* os) {
    *os << s.rows << "x" << s.cols << " with " << s.bombs;
}

class PlacementTest : public ::testing::TestWithParam<Size> {};

// Every board size the game can be asked for ends with exactly BombCount
// distinct bombs inside the board, counts that match them, a covered tile
// layer, and nothing at all in the hidden columns.
TEST_P(PlacementTest, PlacesExactlyTheBombsInsideTheBoard) {
    const Size size = GetParam();
    Rig rig;
    rig.game.StartUnranked(size.rows, size.cols, size.bombs);
    const BoardState& b = rig.board();

    EXPECT_EQ(CountBombs(b), size.bombs);
    EXPECT_EQ(CountTiles(b, game::TileCovered), size.rows * size.cols);
    EXPECT_EQ(CheckInvariants(b, rig.window), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlacementTest,
                         ::testing::Values(Size{9, 9, 10}, Size{16, 16, 40}, Size{16, 30, 99},
                                           Size{16, 30, 150}, Size{1, 2, 1}, Size{2, 1, 1},
                                           Size{2, 2, 3}, Size{1, 30, 29}, Size{16, 1, 15},
                                           Size{16, 30, 479}, Size{5, 7, 1}));

// A clock that reads the same value many times in a row makes every attempt
// on that value draw the same cell, so each reading places one bomb at most.
// Placement still ends, with distinct bombs; it only reads the clock longer.
TEST(Placement, HeldStillClockStillEndsWithDistinctBombs) {
    constexpr int kHold = 25;
    RecordingWindow window;
    StillClock clock(7, kHold);
    game::Game g(window, clock);
    g.StartLevel(game::Godlike);

    EXPECT_EQ(CountBombs(g.Board()), 150);
    EXPECT_GE(clock.reads, (150 - 1) * kHold + 1);
}

// The cell of an attempt depends only on the clock reading before it, so two
// games fed the same readings lay out the same board.
TEST(Placement, SameClockReadingsGiveTheSameBoard) {
    RecordingWindow w1, w2;
    AdvancingClock c1(1000, 3), c2(1000, 3);
    game::Game g1(w1, c1), g2(w2, c2);
    g1.StartLevel(game::Professional);
    g2.StartLevel(game::Professional);
    EXPECT_EQ(Answers(g1.Board()), Answers(g2.Board()));

    AdvancingClock c3(5000, 3);
    game::Game g3(w1, c3);
    g3.StartLevel(game::Professional);
    EXPECT_NE(Answers(g1.Board()), Answers(g3.Board()));
}

// The column is the first draw after reseeding and the row the second.
TEST(Placement, DrawsTheColumnBeforeTheRow) {
    for (std::uint32_t seed : {1u, 77u, 123456u, 0xFFFFFFF0u}) {
        SCOPED_TRACE(seed);
        platform::SeededRandom expect(seed);
        const int col = expect.Draw(30);
        const int row = expect.Draw(16);

        RecordingWindow window;
        StillClock clock(seed, 1'000'000);
        game::Game g(window, clock);
        g.StartUnranked(16, 30, 1);
        EXPECT_EQ(g.Board().GridView1.CellValue(col, row), AnswerBomb);
        EXPECT_EQ(clock.reads, 1);
    }
}

class GridRecorder : public platform::GridObserver {
public:
    void CellNeedsRepaint(int, int) override { ++cells; }
    void GridNeedsRepaint() override { ++grids; }
    int cells = 0;
    int grids = 0;
};

// The answer layer is never seen: it is held while rows and bombs go in and
// released afterwards; the tile layer's fresh rows are repainted.
TEST(Placement, HoldsOnlyTheAnswerLayer) {
    BoardState b;
    b.RowCount = 9;
    b.ColCount = 9;
    GridRecorder answers, tiles;
    b.GridView1.SetObserver(&answers);
    b.GridView2.SetObserver(&tiles);
    platform::SeededRandom random;
    AdvancingClock clock;

    game::PlaceBombs(b, 9, 10, random, clock);

    EXPECT_EQ(answers.cells + answers.grids, 0);
    EXPECT_GT(tiles.grids, 0);
    EXPECT_FALSE(b.GridView1.RepaintHeld());
    EXPECT_FALSE(b.GridView2.RepaintHeld());
    EXPECT_EQ(b.GridView1.RowTotal(), 9);
    EXPECT_EQ(b.GridView2.RowTotal(), 9);
}

struct CountCase {
    const char* name;
    std::vector<std::string> bombs;
    std::vector<std::string> answers;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountNeighboursTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountNeighboursTest, WritesTheBombsAround) {
    const CountCase& c = GetParam();
    BoardState b;
    LayOut(b, c.bombs);
    EXPECT_EQ(Answers(b), c.answers);
    // Neighbours past the right edge lie in hidden columns and stay 0.
    for (int r = 0; r < b.RowCount; ++r) {
        for (int col = b.ColCount; col < Grid::kColumnCount; ++col) {
            EXPECT_EQ(b.GridView1.CellValue(col, r), 0) << "hidden cell " << col << ", " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SmallBoards, CountNeighboursTest,
    ::testing::Values(
        CountCase{"OneByTwo", {"*."}, {"*1"}},
        CountCase{"OneByTwoBombOnTheRight", {".*"}, {"1*"}},
        CountCase{"TwoByTwoThreeBombs", {"**", "*."}, {"**", "*3"}},
        CountCase{"CornerRaisesThree", {"*..", "...", "..."}, {"*10", "110", "000"}},
        CountCase{"EdgeRaisesFive", {"...", "*..", "..."}, {"110", "*10", "110"}},
        CountCase{"MiddleRaisesEight", {"...", ".*.", "..."}, {"111", "1*1", "111"}},
        CountCase{"BombNeighboursStayBombs", {"**."}, {"**1"}},
        CountCase{"EightAround", {"***", "*.*", "***"}, {"***", "*8*", "***"}},
        CountCase{"OppositeCorners", {"*...", "....", "...*"}, {"*100", "1111", "001*"}},
        CountCase{"OneColumn", {".", "*", ".", "."}, {"1", "*", "1", "0"}}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
