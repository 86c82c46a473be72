#pragma once
// The words assistive technology reads for the board: a cell's name says
// what the player sees on it, the board's name its size, bombs and state,
// and the notes said after a cell's name what a press did or how the game
// stands.

#include <QString>

#include "game/GameState.h"

namespace ui {

// What a tile code shows: "covered", "empty", "1" to "8", "flag", ...
QString TileName(int code);

// Where a cell lies, counted from 1 at the top left: "row 3, column 4".
QString CellPlace(int row, int column);

// What a cell says after its name: what a press there did or what the
// status key tells (`note`, empty for none), then its place.
QString CellDescription(const QString& note, int row, int column);

// "Board: 9 rows, 9 columns, 10 bombs, not started".
QString BoardName(int rows, int columns, int bombs, game::GameState state);

// The keys that play the board, for its accessible description.
QString BoardKeysHelp();

// How the game stands, as the board's status key says it:
// "8 bombs left, 42 seconds, running".
QString StatusNote(int bombsLeft, int seconds, game::GameState state);

// What a press did beyond the cell pressed, which names itself:
// "14 cells cleared", "98 bombs left", "game lost", "won in 42 seconds";
// empty when it did nothing more. `changedCells` counts every cell the
// press changed, the pressed one included.
struct PressOutcome {
    int changedCells = 0;
    int bombsLeftBefore = 0;
    int bombsLeftAfter = 0;
    game::GameState stateAfter = game::GameState::Waiting;
    int seconds = 0;
};
QString PressNote(const PressOutcome& outcome);

// Why a press on a finished board does nothing: "game lost", "game won".
QString FinishedNote(game::GameState state);

}  // namespace ui
