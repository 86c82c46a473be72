#pragma once
// Where a game stands, as the player would put it. The window shows it to
// assistive technology; the rules never read it.

namespace game {

enum class GameState {
    Waiting,  // laid out, the clock waits for the first press
    Running,  // the clock counts
    Paused,   // "Pause" stopped the clock and hid the board
    Won,
    Lost,
};

}  // namespace game
