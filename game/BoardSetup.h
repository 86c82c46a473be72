#pragma once
// Laying out a fresh board: rows for both layers, the bombs, the counts.

#include "game/BoardState.h"
#include "platform/SeededRandom.h"

namespace game {

// Appends `rows` rows to both layers and scatters `count` bombs over the
// answer layer. Every attempt reseeds from the clock and draws the column
// before the row; an attempt that hits a bomb places nothing. At most
// rows * ColCount - 1 bombs are placed, so the draws always come to an end.
void PlaceBombs(BoardState& board, int rows, int count, platform::SeededRandom& random,
                platform::SeedClock& clock);

// Writes into every non-bomb answer cell the number of its bomb neighbours.
// Expects those cells to hold 0, as fresh rows do.
void CountNeighbours(BoardState& board);

}  // namespace game
