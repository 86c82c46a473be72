#pragma once
// The words assistive technology reads for the board: a cell's name says
// what the player sees on it, the board's name its size, bombs and state.

#include <QString>

#include "game/GameState.h"

namespace ui {

// What a tile code shows: "covered", "empty", "1" to "8", "flag", ...
QString TileName(int code);

// "Board: 9 rows, 9 columns, 10 bombs, not started".
QString BoardName(int rows, int columns, int bombs, game::GameState state);

// The keys that play the board, for its accessible description.
QString BoardKeysHelp();

}  // namespace ui
