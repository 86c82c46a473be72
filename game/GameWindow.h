#pragma once
// What the rules need of the main window. The window implements it; tests
// fake it. The game calls it exactly where a rule says, in that order.

#include <string>

#include "game/GameState.h"
#include "platform/Phrase.h"

namespace game {

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // The one-second clock. Switching it to the state it has changes nothing;
    // on from off starts a full second; off drops the part already run.
    virtual bool ClockOn() const = 0;
    virtual void SetClockOn(bool on) = 0;

    virtual void ShowBombsLeft(int bombsLeft) = 0;        // the red counter
    virtual void ShowSeconds(int seconds) = 0;            // the blue counter
    virtual void ShowPauseCover(bool shown) = 0;          // hides the board
    virtual void ShowMessage(const platform::Phrase& text) = 0;  // modal, waits

    // A ranked game was won: the best-times table of `level` may take it.
    virtual void RecordTime(const std::string& level, int seconds) = 0;

    // The game has just entered `state`: a start, the first press, a pause
    // or its end, a win or a loss. Comes before any message of a win. Only
    // what reads the board aloud needs it, so it may be left alone.
    virtual void ShowGameState(GameState /*state*/) {}
};

}  // namespace game
