// What a screen reader says after a pressed cell's name, and on the status
// key: the consequences of a press in a few words.
#include <gtest/gtest.h>

#include "ui/accessibility/AccessibleNames.h"

namespace {

using game::GameState;
using ui::PressOutcome;

TEST(AccessibleNamesTest, APressSaysWhatItDidBeyondItsCell) {
    struct Case {
        const char* name;
        // In order: cells the press changed, bombs left before it, bombs left after it, the game's
        // state afterwards, seconds played.
        PressOutcome outcome;
        const char* note;
    };
    // The bomb count is told only when it moved, so 99 to 98 gives "98 bombs left" but 10 to 10
    // nothing. A loss drops the cell count, and a win drops the bomb count too, leaving just the
    // time.
    const Case cases[] = {
        {"a number", {1, 10, 10, GameState::Running, 3}, ""},
        {"a clearing", {14, 10, 10, GameState::Running, 3}, "14 cells cleared"},
        {"a flag", {1, 99, 98, GameState::Running, 3}, "98 bombs left"},
        {"the last flag but one", {1, 2, 1, GameState::Running, 3}, "1 bomb left"},
        {"a flag too many", {1, 0, -1, GameState::Running, 3}, "-1 bombs left"},
        {"a flag uncovered", {5, 9, 10, GameState::Running, 3}, "5 cells cleared, 10 bombs left"},
        {"a bomb", {10, 10, 10, GameState::Lost, 3}, "game lost"},
        {"a flagged bomb uncovered", {10, 9, 10, GameState::Lost, 3}, "10 bombs left, game lost"},
        {"the winning flag", {1, 1, 0, GameState::Won, 42}, "won in 42 seconds"},
        {"a win at once", {1, 1, 0, GameState::Won, 1}, "won in 1 second"},
        {"nothing", {0, 10, 10, GameState::Running, 3}, ""},
    };
    for (const Case& c : cases) {
        // A failed expectation lets the loop go on, so the trace tells which case broke.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::PressNote(c.outcome), QString(c.note));
    }
}

// Unlike a press note, the status gives all three parts even at zero; only exactly 1 is singular.
TEST(AccessibleNamesTest, TheStatusSaysBombsSecondsAndHowTheGameStands) {
    EXPECT_EQ(ui::StatusNote(10, 0, GameState::Waiting), "10 bombs left, 0 seconds, not started");
    EXPECT_EQ(ui::StatusNote(1, 1, GameState::Paused), "1 bomb left, 1 second, paused");
    EXPECT_EQ(ui::StatusNote(-2, 125, GameState::Lost), "-2 bombs left, 125 seconds, lost");
    EXPECT_EQ(ui::FinishedNote(GameState::Won), "game won");
    EXPECT_EQ(ui::FinishedNote(GameState::Lost), "game lost");
}

}  // namespace
