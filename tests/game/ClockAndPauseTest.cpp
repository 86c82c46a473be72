// The seconds clock and the "Pause" button in each state of a game, and
// the state the game reports for each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/game/TestDoubles.h"

namespace gametest {
namespace {

using Kind = WindowCall::Kind;

enum class State { Waiting, CountingFromStart, Running, Paused, OverWon, OverLost };

struct Row {
    bool clock, running, paused, enabled, cover;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "clock " << r.clock << ", GameRunning " << r.running << ", Paused " << r.paused
        << ", grid enabled " << r.enabled << ", cover " << r.cover;
}

Row Observe(Rig& rig) {
    const game::BoardState& b = rig.board();
    return {rig.window.ClockOn(), b.GameRunning, b.Paused, b.GridView2.Enabled(),
            rig.window.coverShown};
}

const Row kWaiting{false, false, false, true, false};
const Row kCounting{true, false, false, true, false};
const Row kRunning{true, true, false, true, false};
const Row kPaused{false, true, true, false, true};
const Row kOver{false, false, false, false, false};

void Enter(Rig& rig, State state) {
    switch (state) {
        case State::Waiting:
            Arrange(rig, kThreeBombs);
            break;
        case State::CountingFromStart:
            Arrange(rig, kThreeBombs, "Unranked");
            rig.Press(4, 0);
            break;
        case State::Running:
            Arrange(rig, kThreeBombs);
            rig.Press(4, 0);
            break;
        case State::Paused:
            Arrange(rig, kThreeBombs);
            rig.Press(4, 0);
            rig.game.PauseClicked();
            break;
        case State::OverWon:
            Arrange(rig, kThreeBombs);
            rig.RightPress(0, 0);
            rig.RightPress(2, 2);
            rig.RightPress(4, 3);
            break;
        case State::OverLost:
            Arrange(rig, kThreeBombs);
            rig.Press(4, 0);
            rig.Press(2, 2);
            break;
    }
}

struct PauseCase {
    const char* name;
    State state;
    Row row;
    Row afterPause;
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseInEachState : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseInEachState, FollowsTheStateTable) {
    const PauseCase& c = GetParam();
    Rig rig;
    Enter(rig, c.state);
    ASSERT_EQ(Observe(rig), c.row);
    const auto board = Snapshot(rig.board());
    const std::size_t callsBefore = rig.window.calls.size();

    rig.game.PauseClicked();

    EXPECT_EQ(Observe(rig), c.afterPause);
    EXPECT_EQ(Snapshot(rig.board()), board);
    if (c.afterPause == c.row) {
        EXPECT_EQ(rig.window.calls.size(), callsBefore);
    }
    EXPECT_EQ(CheckInvariants(rig.board(), rig.window), "");
}

INSTANTIATE_TEST_SUITE_P(
    States, PauseInEachState,
    ::testing::Values(PauseCase{"Waiting", State::Waiting, kWaiting, kWaiting},
                      PauseCase{"CountingFromStart", State::CountingFromStart, kCounting,
                                kCounting},
                      PauseCase{"Running", State::Running, kRunning, kPaused},
                      PauseCase{"Paused", State::Paused, kPaused, kRunning},
                      PauseCase{"OverWon", State::OverWon, kOver, kOver},
                      PauseCase{"OverLost", State::OverLost, kOver, kOver}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// Pausing stops the clock before the grid goes and then covers the board;
// resuming starts the clock, gives the grid back, then lifts the cover.
// The seconds stand still in between and go on from the same value.
TEST(Pause, StopsAndResumesTheCount) {
    Rig rig;
    Enter(rig, State::Running);
    rig.RunClock(4);
    rig.window.calls.clear();

    rig.game.PauseClicked();
    EXPECT_EQ(rig.window.calls, (std::vector<WindowCall>{{Kind::Clock, 0, "", true, true},
                                                         {Kind::PauseCover, 1, "", false, false}}));
    rig.RunClock(10);
    rig.Press(0, 3, game::MouseButton::Right);  // the covered board takes no press
    EXPECT_EQ(rig.board().ElapsedSeconds, 4);
    EXPECT_EQ(Tiles(rig.board())[3][0], '#');
    EXPECT_EQ(rig.board().BombsLeft, 3);
    rig.window.calls.clear();

    rig.game.PauseClicked();
    EXPECT_EQ(rig.window.calls, (std::vector<WindowCall>{{Kind::Clock, 1, "", false, false},
                                                         {Kind::PauseCover, 0, "", true, true}}));
    rig.RunClock(1);
    EXPECT_EQ(rig.window.secondsShown, 5);
}

TEST(Clock, EachTickAddsOneAndShowsIt) {
    Rig rig;
    Enter(rig, State::Running);
    rig.window.calls.clear();
    rig.RunClock(125);
    EXPECT_EQ(rig.board().ElapsedSeconds, 125);
    const auto shown = rig.window.Only(Kind::Seconds);
    ASSERT_EQ(shown.size(), 125u);
    for (int i = 0; i < 125; ++i) EXPECT_EQ(shown[i].number, i + 1);
}

// An unranked game counts from the moment it is laid out and cannot be
// paused; New Game on it waits for the first press, and then it can.
TEST(Clock, UnrankedGameCountsFromItsStart) {
    Rig rig;
    Arrange(rig, kThreeBombs, "Unranked");
    rig.RunClock(2);
    EXPECT_EQ(rig.window.secondsShown, 2);
    rig.Press(4, 0);
    rig.RunClock(1);
    rig.game.PauseClicked();
    EXPECT_EQ(Observe(rig), kCounting);
    EXPECT_EQ(rig.window.secondsShown, 3);

    rig.game.NewGame();
    EXPECT_EQ(Observe(rig), kWaiting);
    rig.Press(1, 0, game::MouseButton::Right);
    rig.game.PauseClicked();
    EXPECT_EQ(Observe(rig), kPaused);
}

// Switching on a clock that already runs must not restart its rhythm, so an
// unranked start after a running game sends one "on" and no "off" first.
TEST(Clock, UnrankedStartAfterARunningGameLeavesTheClockRunning) {
    Rig rig;
    Enter(rig, State::Running);
    rig.window.calls.clear();
    rig.game.StartUnranked(4, 4, 3);
    const auto clock = rig.window.Only(Kind::Clock);
    EXPECT_EQ(clock, (std::vector<WindowCall>{{Kind::Clock, 1, "", true, true}}));
}

struct RoadCase {
    const char* name;
    std::function<void(game::Game&)> start;
    bool clockOn;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class StartWhilePaused : public ::testing::TestWithParam<RoadCase> {};

TEST_P(StartWhilePaused, EndsThePause) {
    Rig rig;
    Enter(rig, State::Paused);
    GetParam().start(rig.game);
    EXPECT_EQ(Observe(rig), GetParam().clockOn ? kCounting : kWaiting);
    EXPECT_EQ(CheckInvariants(rig.board(), rig.window), "");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, StartWhilePaused,
    ::testing::Values(
        RoadCase{"LevelCommand", [](game::Game& g) { g.StartLevel(game::Novice); }, false},
        RoadCase{"NewGame", [](game::Game& g) { g.NewGame(); }, false},
        RoadCase{"StartUnranked", [](game::Game& g) { g.StartUnranked(5, 5, 5); }, true},
        RoadCase{"StartUp", [](game::Game& g) { g.ChooseStartupLevel(); }, false}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

struct StateCase {
    State entered;
    game::GameState reported;
};

// Each state of the tables above as the game names it, both when asked and
// as it last told the window.
TEST(GameState, NamesEachStateAndReportsEveryChange) {
    const StateCase cases[] = {
        {State::Waiting, game::GameState::Waiting},
        {State::CountingFromStart, game::GameState::Running},
        {State::Running, game::GameState::Running},
        {State::Paused, game::GameState::Paused},
        {State::OverWon, game::GameState::Won},
        {State::OverLost, game::GameState::Lost},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.entered));
        Rig rig;
        Enter(rig, c.entered);
        EXPECT_EQ(rig.game.State(), c.reported);
        ASSERT_FALSE(rig.window.states.empty());
        EXPECT_EQ(rig.window.states.back().state, c.reported);
    }
}

TEST(GameState, ReportedOnceForEachChangeAndWonBeforeTheWinIsAnnounced) {
    using game::GameState;
    for (const char* name : {"Skilled", "Unranked"}) {
        SCOPED_TRACE(name);
        Rig rig;
        Arrange(rig, kThreeBombs, name);
        rig.window.states.clear();
        rig.RightPress(0, 0);
        rig.game.PauseClicked();  // does nothing for an unranked game
        rig.game.PauseClicked();
        rig.RightPress(2, 2);
        rig.Press(4, 3, game::MouseButton::Middle);  // repeats the flag: the last one

        std::vector<GameState> shown;
        for (const auto& s : rig.window.states) shown.push_back(s.state);
        const bool ranked = std::string(name) != "Unranked";
        const std::vector<GameState> want =
            ranked ? std::vector<GameState>{GameState::Running, GameState::Paused,
                                            GameState::Running, GameState::Won}
                   : std::vector<GameState>{GameState::Won};
        EXPECT_EQ(shown, want);
        // The win is told before the table or the message can open a window.
        const std::size_t winCall = rig.window.calls.size() - 1;
        ASSERT_TRUE(rig.window.calls[winCall].kind == Kind::RecordTime ||
                    rig.window.calls[winCall].kind == Kind::Message);
        EXPECT_LE(rig.window.states.back().afterCalls, winCall);

        rig.game.NewGame();
        EXPECT_EQ(rig.window.states.back().state, GameState::Waiting);
        EXPECT_EQ(rig.game.State(), GameState::Waiting);
    }
}

}  // namespace
}  // namespace gametest
