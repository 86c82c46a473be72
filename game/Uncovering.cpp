/*
 * Turns what GridView1 holds for a cell into a tile in GridView2: for one cell, for the region
 * spreading from an empty cell, or for the bombs once the game is lost.
 */
#include "game/Uncovering.h"

#include "game/CellCodes.h"
#include "game/Neighbours.h"

namespace game {

void UncoverCell(BoardState& board, int col, int row) {
    const int answer = board.GridView1.CellValue(col, row);
    if (answer == AnswerBomb) return;
    board.GridView2.SetCellValue(col, row, TileForAnswer(answer));
}

void ClearAround(BoardState& board, int col, int row) {
    // Depth is bounded by the number of cells (480): each level opens one
    // more covered cell before it recurses.
    ForEachNeighbour(col, row, board.ColCount, board.RowCount, [&](int c, int r) {
        const int answer = board.GridView1.CellValue(c, r);
        if (answer == 0 && board.GridView2.CellValue(c, r) == TileCovered) {
            // Opening the tile before recursing is what ends the recursion: a neighbour looking
            // back finds TileOpen, not TileCovered, and does not enter this cell again.
            board.GridView2.SetCellValue(c, r, TileOpen);
            ClearAround(board, c, r);
        }
        if (board.GridView2.CellValue(c, r) != TileFlag && answer >= 1 && answer <= 8) {
            board.GridView2.SetCellValue(c, r, TileForAnswer(answer));
        }
    });
}

void ShowBombs(BoardState& board) {
    for (int c = 0; c < board.ColCount; ++c) {
        for (int r = 0; r < board.RowCount; ++r) {
            if (board.GridView1.CellValue(c, r) != AnswerBomb) continue;
            // Read before the write below, which replaces the flag.
            const bool flagged = board.GridView2.CellValue(c, r) == TileFlag;
            board.GridView2.SetCellValue(c, r, flagged ? TileBombFlagged : TileBomb);
        }
    }
}

}  // namespace game
