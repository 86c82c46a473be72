// Starting games: the four roads into StartGame; and where a game stands.
#include "game/Game.h"

#include <string>

#include "game/BoardSetup.h"

namespace game {

// Both are kept as references and must outlive the game.
Game::Game(GameWindow& window, platform::SeedClock& clock) : window_(window), clock_(clock) {}

void Game::StartGame(bool clockOn) {
    BoardState& b = board_;
    outcome_ = Outcome::Open;
    b.GameRunning = false;
    b.Paused = false;
    b.GridView2.SetEnabled(true);
    // PlaceBombs appends rows, so the old ones must go first from both layers.
    b.GridView1.RemoveAllRows();
    b.GridView2.RemoveAllRows();
    // The grid keeps all its columns and hides those past ColCount: Novice shows 0 to 8.
    for (int i = 0; i < platform::Grid::kColumnCount; ++i) {
        const bool visible = i < b.ColCount;
        b.GridView1.SetColumnVisible(i, visible);
        b.GridView2.SetColumnVisible(i, visible);
    }
    PlaceBombs(b, b.RowCount, b.BombCount, random_, clock_);
    CountNeighbours(b);
    b.BombsLeft = b.BombCount;
    b.ElapsedSeconds = 0;
    window_.ShowBombsLeft(b.BombsLeft);
    window_.ShowSeconds(0);
    window_.ShowPauseCover(false);
    window_.SetClockOn(clockOn);
    // Comes after SetClockOn, because State reads the clock to tell Running from Waiting.
    ShowState();
}

void Game::StartLevel(const Level& level) {
    board_.RowCount = level.rows;
    board_.ColCount = level.cols;
    board_.BombCount = level.bombs;
    board_.GameName = std::string(level.name);
    StartGame(false);
}

void Game::NewGame() {
    StartGame(false);
}

void Game::StartUnranked(int rows, int columns, int bombs) {
    board_.RowCount = rows;
    board_.ColCount = columns;
    board_.BombCount = bombs;
    board_.GameName = std::string(UnrankedName);
    StartGame(true);
}

void Game::ChooseStartupLevel() {
    const Level* level = FindLevel(board_.GameName);
    // UnrankedName is not among the ranked levels, so it too falls back to Professional.
    StartLevel(level != nullptr ? *level : Professional);
    board_.RightButtonMode = false;
}

GameState Game::State() const {
    // The outcome goes first: a win or loss stops the clock, which alone would read as Waiting.
    // Paused is tested before the clock for the same reason.
    switch (outcome_) {
        case Outcome::Won: return GameState::Won;
        case Outcome::Lost: return GameState::Lost;
        case Outcome::Open: break;
    }
    if (board_.Paused) return GameState::Paused;
    return window_.ClockOn() ? GameState::Running : GameState::Waiting;
}

}  // namespace game
