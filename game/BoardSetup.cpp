#include "game/BoardSetup.h"

#include <algorithm>

#include "game/CellCodes.h"
#include "game/Neighbours.h"

namespace game {

void PlaceBombs(BoardState& board, int rows, int count, platform::SeededRandom& random,
                platform::SeedClock& clock) {
    // Callers keep at least one cell free of bombs; should one not, place
    // fewer rather than loop for ever.
    count = std::min(count, rows * board.ColCount - 1);
    // The answer layer is never seen, so spare it the repaints.
    board.GridView1.HoldRepaint();
    board.GridView1.AppendRows(rows);
    board.GridView2.AppendRows(rows);
    int placed = 0;
    while (placed < count) {
        random.ReseedFrom(clock);
        const int col = random.Draw(board.ColCount);
        const int row = random.Draw(rows);
        if (board.GridView1.CellValue(col, row) == AnswerBomb) continue;
        board.GridView1.SetCellValue(col, row, AnswerBomb);
        ++placed;
    }
    board.GridView1.ReleaseRepaint();
}

void CountNeighbours(BoardState& board) {
    platform::Grid& answers = board.GridView1;
    for (int c = 0; c < board.ColCount; ++c) {
        for (int r = 0; r < board.RowCount; ++r) {
            if (answers.CellValue(c, r) != AnswerBomb) continue;
            ForEachNeighbour(c, r, board.ColCount, board.RowCount, [&](int nc, int nr) {
                const int value = answers.CellValue(nc, nr);
                if (value != AnswerBomb) answers.SetCellValue(nc, nr, value + 1);
            });
        }
    }
}

}  // namespace game
