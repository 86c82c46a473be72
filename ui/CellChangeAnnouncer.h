#pragma once
// Tells assistive technology which cells of the board changed since it last
// told: one cell by its new name, many (a clearing, the bombs of a loss) as
// one change of the area they span plus the selected cell's new name, and a
// new board or the pause cover as a table whose cells are all new.

#include <vector>

namespace ui {

class TileGridView;

class CellChangeAnnouncer {
public:
    explicit CellChangeAnnouncer(TileGridView& view) : view_(view) {}

    // Compares the readable board with what was announced last and sends
    // the events for the difference.
    void Announce();
    // Nothing announced is known any more: the next Announce starts afresh.
    void Forget() { rows_ = -1; }

private:
    std::vector<int> ReadableColumnList() const;
    void SendCellName(int index);

    TileGridView& view_;
    // The readable board as last announced; rows -1 when unknown.
    int rows_ = -1;
    std::vector<int> columns_;  // grid columns, by visible position
    std::vector<int> tiles_;    // by the view's CellIndex
};

}  // namespace ui
