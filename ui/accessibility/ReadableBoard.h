#pragma once
// A board as assistive technology reads it: the board's rows and
// visible columns, row by row, whose selected cell is the focused one. The
// board's widget offers it; the canvas (TileGridAccessible) and the change
// announcer (CellChangeAnnouncer) read the board through it alone.

#include <QRect>

class QWidget;

namespace platform {
class Grid;
}

namespace ui {

class ReadableBoard {
public:
    // The widget on screen, which the events name.
    virtual QWidget& BoardWidget() = 0;
    // The tiles, the selected cell and which columns are visible.
    virtual const platform::Grid& Tiles() const = 0;
    // The rows and visible columns a reader may read; none at all while the
    // board is hidden.
    virtual int ReadableRows() const = 0;
    virtual int ReadableColumns() const = 0;
    // The readable cell (col, row) by its visible position, row by row
    // from 0; -1 for a cell that cannot be read now.
    virtual int CellIndex(int col, int row) const = 0;
    // Where the cell (col, row) lies in the widget; empty for a hidden column.
    virtual QRect CellRect(int col, int row) const = 0;

protected:
    ~ReadableBoard() = default;
};

}  // namespace ui
