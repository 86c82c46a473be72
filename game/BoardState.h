#pragma once
// The board variables: the two layers and every counter and flag that the
// rules and the window share. One instance lives beside the main window.

#include <string>

#include "platform/Grid.h"

namespace game {

struct BoardState {
    platform::Grid GridView1;  // answers; never shown
    platform::Grid GridView2;  // tiles; the visible board

    int RowCount = 0;   // 1..16 once a board is laid out
    int ColCount = 0;   // 1..30
    int BombCount = 0;  // 1..RowCount*ColCount-1
    std::string GameName;

    int BombsLeft = 0;  // may go below 0 with too many flags
    int ElapsedSeconds = 0;

    bool ClearingOn = true;
    bool MarkOn = true;
    bool FlagProtectionOn = true;

    bool GameRunning = false;
    bool Paused = false;
    bool RightButtonMode = false;

    int SelCol = 0;
    int SelRow = 0;

    // True when (col, row) is a cell of the current board.
    bool OnBoard(int col, int row) const {
        return col >= 0 && col < ColCount && row >= 0 && row < RowCount;
    }
};

}  // namespace game
