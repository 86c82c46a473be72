#pragma once
// A game window that shows nothing; only the clock's state matters to the
// game, so that is all it keeps.

#include <string>

#include "game/GameWindow.h"

namespace benchsupport {

class NullWindow : public game::GameWindow {
public:
    bool ClockOn() const override { return clockOn_; }
    void SetClockOn(bool on) override { clockOn_ = on; }
    void ShowBombsLeft(int) override {}
    void ShowSeconds(int) override {}
    void ShowPauseCover(bool) override {}
    void ShowMessage(const platform::Phrase&) override {}
    void RecordTime(const std::string&, int) override {}

private:
    bool clockOn_ = false;
};

}  // namespace benchsupport
