#pragma once
// The fixed order in which the board visits the neighbours of a cell: the row
// above from left to right, then left and right in the same row, then the
// row below from left to right. Counting and clearing both use it.

#include <array>

namespace game {

struct Offset {
    int col;
    int row;
};

inline constexpr std::array<Offset, 8> NeighbourOrder{{
    {-1, -1}, {0, -1}, {+1, -1},
    {-1, 0},           {+1, 0},
    {-1, +1}, {0, +1}, {+1, +1},
}};

// Calls visit(col, row) for each neighbour of (col, row) that lies inside a
// board of colCount x rowCount cells, in the neighbour order.
template <typename Visit>
void ForEachNeighbour(int col, int row, int colCount, int rowCount, Visit&& visit) {
    for (const Offset& step : NeighbourOrder) {
        const int c = col + step.col;
        const int r = row + step.row;
        if (c >= 0 && c < colCount && r >= 0 && r < rowCount) visit(c, r);
    }
}

}  // namespace game
