// The one-second clock and the "Pause" button.
#include "game/Game.h"

namespace game {

void Game::Tick() {
    ++board_.ElapsedSeconds;
    window_.ShowSeconds(board_.ElapsedSeconds);
}

void Game::PauseClicked() {
    // Only a game whose clock a press started can be paused: not before the
    // first press, not after the end, not a game counting from its start.
    if (!board_.GameRunning) return;
    // Pausing and resuming are the same steps, each one turned the other way.
    const bool pausing = !board_.Paused;
    window_.SetClockOn(!pausing);
    board_.GridView2.SetEnabled(!pausing);
    window_.ShowPauseCover(pausing);
    board_.Paused = pausing;
    ShowState();
}

}  // namespace game
