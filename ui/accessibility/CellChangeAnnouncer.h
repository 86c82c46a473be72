#pragma once
// Tells assistive technology which cells of the board changed since it last
// told: each changed cell that a reader has seen by its new name, and a
// board of another shape or the pause cover as a board whose cells are all
// new.

#include <vector>

namespace ui {

class ReadableBoard;

class CellChangeAnnouncer {
public:
    explicit CellChangeAnnouncer(ReadableBoard& board) : board_(board) {}

    struct Changes {
        int cells = 0;                 // cells whose tile changed
        bool selectedChanged = false;  // the selected cell among them
        bool newShape = false;         // the board took another shape
    };

    // Compares the readable board with what was announced last, sends the
    // events for the difference and says what it found.
    Changes Announce();
    // Nothing announced is known any more: the next Announce takes the
    // board as it finds it, without telling of changes.
    void Forget() { rows_ = -1; }
    // Takes the board as it is now when nothing is known yet, so that the
    // changes that follow (a press about to be reported) can be told.
    void Prepare();

private:
    std::vector<int> ReadableColumnList() const;
    void Snapshot(int rows, const std::vector<int>& columns);
    void SendCellName(int index);

    ReadableBoard& board_;
    // The readable board as last announced; rows -1 when unknown.
    int rows_ = -1;
    std::vector<int> columns_;  // grid columns, by visible position
    std::vector<int> tiles_;    // by the board's CellIndex
};

}  // namespace ui
