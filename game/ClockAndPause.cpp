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
    if (!board_.Paused) {
        window_.SetClockOn(false);
        board_.GridView2.SetEnabled(false);
        window_.ShowPauseCover(true);
        board_.Paused = true;
    } else {
        window_.SetClockOn(true);
        board_.GridView2.SetEnabled(true);
        window_.ShowPauseCover(false);
        board_.Paused = false;
    }
}

}  // namespace game
