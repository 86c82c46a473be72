#pragma once
// The game flow over one board: the roads into a new game, the player's
// presses, the clock's ticks and the pause. Every window event that concerns
// the board arrives here; what it shows goes back through GameWindow.

#include "game/BoardState.h"
#include "game/GameState.h"
#include "game/GameWindow.h"
#include "game/Levels.h"
#include "platform/SeededRandom.h"

namespace game {

enum class MouseButton { Left, Right, Middle };

class Game {
public:
    Game(GameWindow& window, platform::SeedClock& clock);

    BoardState& Board() { return board_; }
    const BoardState& Board() const { return board_; }

    // --- starting games -------------------------------------------------
    // Lays out a fresh board from RowCount, ColCount and BombCount and
    // resets the counters; the clock ends on only for an unranked start.
    void StartGame(bool clockOn);
    // A level command of the menu.
    void StartLevel(const Level& level);
    // "New Game": the same kind of game again.
    void NewGame();
    // From the custom game dialog, with values it has already checked.
    void StartUnranked(int rows, int columns, int bombs);
    // The end of start-up: the level named by GameName, else Professional.
    void ChooseStartupLevel();

    // --- the player's presses on the tile grid ---------------------------
    void SelectCell(int col, int row);
    void MouseDown(MouseButton button);
    void CheckWin();

    // --- clock and pause -------------------------------------------------
    void Tick();
    void PauseClicked();

    // Where the game on the board stands now.
    GameState State() const;

private:
    enum class Outcome { Open, Won, Lost };

    void RightPress(int col, int row);
    void LeftPress(int col, int row);
    void SetBombsLeft(int value);
    void ShowState() { window_.ShowGameState(State()); }

    GameWindow& window_;
    platform::SeedClock& clock_;
    platform::SeededRandom random_;
    BoardState board_;
    Outcome outcome_ = Outcome::Open;
};

}  // namespace game
