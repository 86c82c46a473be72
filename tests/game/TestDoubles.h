#pragma once
// Stand-ins for the main window and the seed clock, and small helpers that
// lay out boards from pictures and read them back as pictures.
//
// Answer pictures: one string per row, '*' a bomb, anything else a safe cell.
// Tile pictures: '#' covered, '.' open, '1'..'8' digits, 'F' flag,
// '?' question mark, 'B' bomb, 'X' bomb that carried a flag.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/BoardState.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "platform/Grid.h"
#include "platform/SeededRandom.h"

namespace gametest {

// One call the game made on the window, with the tile grid's enabled state
// and the clock's state at the moment it came.
struct WindowCall {
    enum Kind { Clock, BombsLeft, Seconds, PauseCover, Message, RecordTime };
    Kind kind;
    int number = 0;  // Clock: 1 on, 0 off; counters: the value; PauseCover: 1 shown
    std::string text;  // Message text, or RecordTime's level
    bool gridEnabled = true;
    bool clockWasOn = false;

    bool operator==(const WindowCall&) const = default;
};

std::string Describe(const WindowCall& call);
void PrintTo(const WindowCall& call, std::ostream* os);

class RecordingWindow : public game::GameWindow {
public:
    // The tile grid whose enabled state each call records.
    void Watch(const platform::Grid& tiles) { tiles_ = &tiles; }

    bool ClockOn() const override { return clockOn_; }
    void SetClockOn(bool on) override;
    void ShowBombsLeft(int bombsLeft) override;
    void ShowSeconds(int seconds) override;
    void ShowPauseCover(bool shown) override;
    void ShowMessage(const platform::Phrase& text) override;
    void RecordTime(const std::string& level, int seconds) override;
    void ShowGameState(game::GameState state) override {
        states.push_back({state, calls.size()});
    }

    std::vector<WindowCall> calls;
    // Each state the game reported, with how many calls had come before it.
    struct StateShown {
        game::GameState state;
        std::size_t afterCalls;
    };
    std::vector<StateShown> states;
    // What the window shows now.
    int bombsLeftShown = 0;
    int secondsShown = 0;
    bool coverShown = false;

    // Calls of one kind, in order.
    std::vector<WindowCall> Only(WindowCall::Kind kind) const;

private:
    void Record(WindowCall::Kind kind, int number, std::string text = {});

    const platform::Grid* tiles_ = nullptr;
    bool clockOn_ = false;
};

// Moves by `step` at every read, like a fine performance counter.
class AdvancingClock : public platform::SeedClock {
public:
    explicit AdvancingClock(std::uint32_t start = 1, std::uint32_t step = 1)
        : now_(start), step_(step) {}
    std::uint32_t Read() override;
    int reads = 0;

private:
    std::uint32_t now_;
    std::uint32_t step_;
};

// Gives the same value for `holdFor` reads, then moves on by one, like a
// coarse millisecond count read many times within one step.
class StillClock : public platform::SeedClock {
public:
    StillClock(std::uint32_t start, int holdFor) : now_(start), holdFor_(holdFor) {}
    std::uint32_t Read() override;
    int reads = 0;

private:
    std::uint32_t now_;
    int holdFor_;
};

// A small board with three bombs, at (0, 0), (2, 2) and (4, 3). Answers:
//   *1000
//   12110
//   01*21
//   0112*
inline const std::vector<std::string> kThreeBombs = {
    "*....",
    ".....",
    "..*..",
    "....*",
};

// A game wired to a recording window and an advancing clock.
struct Rig {
    RecordingWindow window;
    AdvancingClock clock;
    game::Game game{window, clock};

    Rig() { window.Watch(game.Board().GridView2); }
    game::BoardState& board() { return game.Board(); }

    // A left or right press on a cell: the grid reports the cell, then the press.
    void Press(int col, int row, game::MouseButton button = game::MouseButton::Left);
    void RightPress(int col, int row) { Press(col, row, game::MouseButton::Right); }
    // Ticks as the timer would: only while the clock is on.
    void RunClock(int seconds);
};

// Lays a board out by hand on a bare BoardState: both layers get the rows,
// columns past the picture's width are hidden, bombs are written into the
// answer layer and CountNeighbours completes it.
void LayOut(game::BoardState& board, const std::vector<std::string>& bombs);

// Starts a game on the rig through its ordinary road (New Game for a ranked
// name, StartUnranked for "Unranked"), then replaces its random bombs with
// the picture's. Forgets the window calls the start made.
void Arrange(Rig& rig, const std::vector<std::string>& bombs,
             const std::string& gameName = "Skilled");

// Tiles written from / read as a tile picture (only the board's cells).
void SetTiles(game::BoardState& board, const std::vector<std::string>& tiles);
std::vector<std::string> Tiles(const game::BoardState& board);
// Answers read as digits, '*' for a bomb.
std::vector<std::string> Answers(const game::BoardState& board);

int CountTiles(const game::BoardState& board, int code);
int CountBombs(const game::BoardState& board);

// Every cell of all 30 columns of both layers, for "nothing changed" checks.
std::vector<int> Snapshot(const game::BoardState& board);

// The invariants of the board and of the clock and pause states that hold
// after every event of a game; returns the first one broken, or "".
std::string CheckInvariants(const game::BoardState& board, const RecordingWindow& window);

}  // namespace gametest
