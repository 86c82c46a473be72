#pragma once
// Turning answers into visible tiles. These read the answer layer and write
// only the tile layer; none touches the counters or tests for a win.

#include "game/BoardState.h"

namespace game {

// Shows the answer of one cell, whatever its tile was. A bomb writes nothing:
// the loss display follows.
void UncoverCell(BoardState& board, int col, int row);

// From an uncovered cell whose answer is 0, opens its neighbours depth first:
// covered empty cells open and spread further, numbered cells show their
// digit unless flagged, marked empty cells stop the spreading.
void ClearAround(BoardState& board, int col, int row);

// After a loss: every bomb shows, black on a sunken tile where it carried a
// flag, red on a raised tile otherwise. All other tiles stay.
void ShowBombs(BoardState& board);

}  // namespace game
