// The player's presses on the tile grid: the selection report, the press
// with its left and right actions, the loss and the win check.
#include "game/CellCodes.h"
#include "game/Game.h"
#include "game/Uncovering.h"

namespace game {

void Game::SelectCell(int col, int row) {
    // The board under the pause cover has no cell to select. A finished
    // board takes no presses but can still be looked over cell by cell; the
    // selection follows, as it carries over into the next game.
    if (board_.Paused) return;
    board_.SelCol = col;
    board_.SelRow = row;
}

void Game::MouseDown(MouseButton button) {
    if (!board_.GridView2.Enabled()) return;
    // The middle button keeps the mode, so it repeats the last action.
    if (button == MouseButton::Right) board_.RightButtonMode = true;
    if (button == MouseButton::Left) board_.RightButtonMode = false;

    if (!window_.ClockOn()) {
        window_.SetClockOn(true);
        board_.GameRunning = true;
        ShowState();
    }

    // The selection carries over between games, so after a switch to a
    // smaller board it may name a cell this board does not have.
    if (!board_.OnBoard(board_.SelCol, board_.SelRow)) return;

    if (board_.RightButtonMode) {
        RightPress(board_.SelCol, board_.SelRow);
    } else {
        LeftPress(board_.SelCol, board_.SelRow);
    }
}

void Game::SetBombsLeft(int value) {
    board_.BombsLeft = value;
    window_.ShowBombsLeft(value);
}

void Game::RightPress(int col, int row) {
    platform::Grid& tiles = board_.GridView2;
    switch (tiles.CellValue(col, row)) {
        case TileQuestion:
            tiles.SetCellValue(col, row, TileCovered);
            return;
        case TileFlag:
            tiles.SetCellValue(col, row, board_.MarkOn ? TileQuestion : TileCovered);
            SetBombsLeft(board_.BombsLeft + 1);
            // A flag turned into a question mark never checks for a win, even
            // when this brings the count to 0.
            if (!board_.MarkOn && board_.BombsLeft == 0) CheckWin();
            return;
        case TileCovered:
            tiles.SetCellValue(col, row, TileFlag);
            SetBombsLeft(board_.BombsLeft - 1);
            if (board_.BombsLeft == 0) CheckWin();
            return;
        default:
            return;  // uncovered cells take no marks
    }
}

void Game::LeftPress(int col, int row) {
    if (board_.GridView2.CellValue(col, row) == TileFlag) {
        if (board_.FlagProtectionOn) return;
        SetBombsLeft(board_.BombsLeft + 1);
    }
    UncoverCell(board_, col, row);
    const int answer = board_.GridView1.CellValue(col, row);
    if (answer == 0 && board_.ClearingOn) ClearAround(board_, col, row);
    if (answer == AnswerBomb) {
        ShowBombs(board_);
        window_.SetClockOn(false);
        board_.GridView2.SetEnabled(false);
        board_.GameRunning = false;
        outcome_ = Outcome::Lost;
        ShowState();
    }
}

void Game::CheckWin() {
    int flaggedBombs = 0;
    for (int c = 0; c < board_.ColCount; ++c) {
        for (int r = 0; r < board_.RowCount; ++r) {
            if (board_.GridView1.CellValue(c, r) == AnswerBomb &&
                board_.GridView2.CellValue(c, r) == TileFlag) {
                ++flaggedBombs;
            }
        }
    }
    if (flaggedBombs != board_.BombCount) return;

    // Stop everything before any modal window opens, so that no tick and no
    // press reaches the board while it waits. The game is over before the
    // time is recorded: a store error there ends this press, and the won
    // board must not be paused, resumed and won a second time.
    window_.SetClockOn(false);
    board_.GridView2.SetEnabled(false);
    board_.GameRunning = false;
    outcome_ = Outcome::Won;
    ShowState();
    if (board_.GameName != UnrankedName) {
        window_.RecordTime(board_.GameName, board_.ElapsedSeconds);
    } else {
        window_.ShowMessage(platform::Phrase("Game", "You`ve won this Unranked Game!"));
    }
}

}  // namespace game
