// The roads into a new game: level commands, New Game, an unranked game from
// the dialog, and the level chosen at start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "game/Game.h"
#include "game/Levels.h"
#include "tests/game/TestDoubles.h"

namespace game {
void PrintTo(const Level& level, std::ostream* os) { *os << level.name; }
}  // namespace game

namespace gametest {
namespace {

using Kind = WindowCall::Kind;
using game::Level;

// Leaves a Professional game running, with marks, opened cells and seconds,
// so that a start has something to reset.
void PlayABit(Rig& rig) {
    rig.game.StartLevel(game::Professional);
    rig.RightPress(5, 5);
    rig.RightPress(6, 5);
    rig.RunClock(5);
    rig.window.calls.clear();
}

void ExpectFreshBoard(const Rig& rig, int rows, int cols, int bombs) {
    const game::BoardState& b = rig.game.Board();
    EXPECT_EQ(b.RowCount, rows);
    EXPECT_EQ(b.ColCount, cols);
    EXPECT_EQ(b.BombCount, bombs);
    EXPECT_EQ(b.BombsLeft, bombs);
    EXPECT_EQ(b.ElapsedSeconds, 0);
    EXPECT_FALSE(b.GameRunning);
    EXPECT_FALSE(b.Paused);
    EXPECT_TRUE(b.GridView2.Enabled());
    EXPECT_EQ(b.GridView1.VisibleColumnCount(), cols);
    EXPECT_EQ(b.GridView2.VisibleColumnCount(), cols);
    EXPECT_EQ(CountTiles(b, game::TileCovered), rows * cols);
    EXPECT_EQ(CheckInvariants(b, rig.window), "");
}

// What every start tells the window, in order: the counters, the cover gone,
// then the clock; the grid is enabled before any of it.
std::vector<WindowCall> StartCalls(int bombs, bool clockOn, bool clockWasOn) {
    return {{Kind::BombsLeft, bombs, "", true, clockWasOn},
            {Kind::Seconds, 0, "", true, clockWasOn},
            {Kind::PauseCover, 0, "", true, clockWasOn},
            {Kind::Clock, clockOn ? 1 : 0, "", true, clockWasOn}};
}

class LevelCommand : public ::testing::TestWithParam<Level> {};

TEST_P(LevelCommand, LaysOutTheLevelWithTheClockOff) {
    const Level& level = GetParam();
    Rig rig;
    PlayABit(rig);

    rig.game.StartLevel(level);

    EXPECT_EQ(rig.board().GameName, level.name);
    ExpectFreshBoard(rig, level.rows, level.cols, level.bombs);
    EXPECT_EQ(rig.window.calls, StartCalls(level.bombs, false, true));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCommand,
                         ::testing::Values(game::Novice, game::Skilled, game::Professional,
                                           game::Godlike),
                         [](const ::testing::TestParamInfo<Level>& info) {
                             return std::string(info.param.name);
                         });

TEST(Levels, TableIsAsPublished) {
    struct Row {
        const char* name;
        int rows, cols, bombs;
    };
    const Row want[] = {{"Novice", 9, 9, 10},
                        {"Skilled", 16, 16, 40},
                        {"Professional", 16, 30, 99},
                        {"Godlike", 16, 30, 150}};
    ASSERT_EQ(game::RankedLevels.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Level& l = game::RankedLevels[i];
        EXPECT_EQ(l.name, want[i].name);
        EXPECT_EQ(l.rows, want[i].rows) << want[i].name;
        EXPECT_EQ(l.cols, want[i].cols) << want[i].name;
        EXPECT_EQ(l.bombs, want[i].bombs) << want[i].name;
    }
    EXPECT_EQ(game::UnrankedName, "Unranked");
}

// Every start switches all 30 columns of both layers, so a smaller board hides
// the rest and a larger one shows them again.
TEST(Levels, SwitchingLevelsHidesAndShowsColumns) {
    Rig rig;
    for (const Level& level : {game::Professional, game::Novice, game::Professional,
                               game::Skilled, game::Novice, game::Godlike}) {
        SCOPED_TRACE(std::string(level.name));
        rig.game.StartLevel(level);
        EXPECT_EQ(CheckInvariants(rig.board(), rig.window), "");
        EXPECT_EQ(rig.board().GridView2.VisibleColumnAt(level.cols - 1), level.cols - 1);
    }
}

TEST(NewGame, KeepsTheKindOfGameAndLaysOutAFreshBoard) {
    Rig rig;
    PlayABit(rig);
    rig.game.StartLevel(game::Skilled);
    rig.RightPress(0, 0);
    rig.window.calls.clear();

    rig.game.NewGame();

    EXPECT_EQ(rig.board().GameName, "Skilled");
    ExpectFreshBoard(rig, 16, 16, 40);
    EXPECT_EQ(rig.window.calls, StartCalls(40, false, true));
}

// New Game on an unranked board keeps its size and its name, so a win there
// still records nothing; but the clock now waits for the first press.
TEST(NewGame, AfterAnUnrankedGameStaysUnranked) {
    Rig rig;
    rig.game.StartUnranked(7, 11, 20);
    rig.window.calls.clear();
    rig.game.NewGame();

    EXPECT_EQ(rig.board().GameName, "Unranked");
    ExpectFreshBoard(rig, 7, 11, 20);
    EXPECT_EQ(rig.window.calls, StartCalls(20, false, true));

    for (int c = 0; c < 11; ++c) {
        for (int r = 0; r < 7; ++r) {
            if (rig.board().GridView1.CellValue(c, r) == game::AnswerBomb) rig.RightPress(c, r);
        }
    }
    EXPECT_TRUE(rig.window.Only(Kind::RecordTime).empty());
    EXPECT_EQ(rig.window.Only(Kind::Message).size(), 1u);
}

TEST(StartUnranked, TakesTheDialogValuesAndStartsTheClock) {
    Rig rig;
    rig.game.StartLevel(game::Novice);
    rig.window.calls.clear();

    rig.game.StartUnranked(12, 25, 77);

    EXPECT_EQ(rig.board().GameName, "Unranked");
    ExpectFreshBoard(rig, 12, 25, 77);
    EXPECT_EQ(rig.window.calls, StartCalls(77, true, false));
}

// The press state and the options belong to the player, not to a game: no
// start touches them, except that start-up forgets the last button.
TEST(Starts, KeepSelectionAndOptions) {
    Rig rig;
    rig.game.StartLevel(game::Professional);
    rig.Press(17, 11, game::MouseButton::Right);
    game::BoardState& b = rig.board();
    b.ClearingOn = false;
    b.MarkOn = false;
    b.FlagProtectionOn = false;

    auto expectKept = [&](bool rightButtonMode) {
        EXPECT_EQ(b.SelCol, 17);
        EXPECT_EQ(b.SelRow, 11);
        EXPECT_EQ(b.RightButtonMode, rightButtonMode);
        EXPECT_FALSE(b.ClearingOn);
        EXPECT_FALSE(b.MarkOn);
        EXPECT_FALSE(b.FlagProtectionOn);
    };
    rig.game.StartLevel(game::Novice);
    expectKept(true);
    rig.game.NewGame();
    expectKept(true);
    rig.game.StartUnranked(3, 3, 1);
    expectKept(true);
    rig.game.ChooseStartupLevel();
    expectKept(false);
}

struct StartupCase {
    const char* stored;
    Level level;
};

void PrintTo(const StartupCase& c, std::ostream* os) { *os << '"' << c.stored << '"'; }

class StartupChoice : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupChoice, PicksTheStoredLevelElseProfessional) {
    const StartupCase& c = GetParam();
    Rig rig;
    rig.board().GameName = c.stored;
    rig.board().RightButtonMode = true;

    rig.game.ChooseStartupLevel();

    EXPECT_EQ(rig.board().GameName, c.level.name);
    ExpectFreshBoard(rig, c.level.rows, c.level.cols, c.level.bombs);
    EXPECT_FALSE(rig.board().RightButtonMode);
    EXPECT_EQ(rig.window.calls, StartCalls(c.level.bombs, false, false));
}

INSTANTIATE_TEST_SUITE_P(
    StoredNames, StartupChoice,
    ::testing::Values(StartupCase{"Novice", game::Novice}, StartupCase{"Skilled", game::Skilled},
                      StartupCase{"Professional", game::Professional},
                      StartupCase{"Godlike", game::Godlike},
                      StartupCase{"Unranked", game::Professional},
                      StartupCase{"", game::Professional},
                      StartupCase{"novice", game::Professional},
                      StartupCase{"GODLIKE", game::Professional},
                      StartupCase{" Skilled", game::Professional},
                      StartupCase{"Skilled ", game::Professional},
                      StartupCase{"Expert", game::Professional}));

}  // namespace
}  // namespace gametest
