#include "ui/accessibility/CellChangeAnnouncer.h"

#include <QAccessible>
#include <QWidget>

#include "platform/Grid.h"
#include "ui/accessibility/ReadableBoard.h"
#include "ui/accessibility/TileGridAccessible.h"

namespace ui {

std::vector<int> CellChangeAnnouncer::ReadableColumnList() const {
    std::vector<int> columns;
    for (int pos = 0; pos < board_.ReadableColumns(); ++pos) {
        columns.push_back(board_.Tiles().VisibleColumnAt(pos));
    }
    return columns;
}

// Tiles are stored row by row by visible position: with 9 columns, row 2, position 3 is at 2 * 9 +
// 3 = 21. The grid itself is asked by its own column number, hence columns[pos].
void CellChangeAnnouncer::Snapshot(int rows, const std::vector<int>& columns) {
    const platform::Grid& grid = board_.Tiles();
    const int width = static_cast<int>(columns.size());
    rows_ = rows;
    columns_ = columns;
    tiles_.assign(static_cast<std::size_t>(rows) * width, 0);
    for (int row = 0; row < rows; ++row) {
        for (int pos = 0; pos < width; ++pos) tiles_[row * width + pos] = grid.CellValue(columns[pos], row);
    }
}

void CellChangeAnnouncer::Prepare() {
    // An existing copy stays, or changes not yet announced would be lost.
    if (rows_ < 0) Snapshot(board_.ReadableRows(), ReadableColumnList());
}

void CellChangeAnnouncer::SendCellName(int index) {
    QAccessibleEvent name(&board_.BoardWidget(), QAccessible::NameChanged);
    name.setChild(index);
    QAccessible::updateAccessibility(&name);
}

CellChangeAnnouncer::Changes CellChangeAnnouncer::Announce() {
    Changes found;
    const platform::Grid& grid = board_.Tiles();
    const int rows = board_.ReadableRows();
    const std::vector<int> columns = ReadableColumnList();
    const int width = static_cast<int>(columns.size());
    if (rows_ < 0) {
        // The first look: whatever a reader holds was read from this very
        // board, so nothing of it is thrown away.
        Snapshot(rows, columns);
        return found;
    }
    auto* cells = dynamic_cast<TileGridAccessible*>(
        QAccessible::queryAccessibleInterface(&board_.BoardWidget()));
    if (rows != rows_ || columns != columns_) {
        Snapshot(rows, columns);
        if (cells != nullptr) cells->Reset();
        // A reader may keep the count of the board's children for a while
        // (Orca 48 does, for a minute) unless told that they changed: the
        // cells are new, and the first of them says so.
        if (rows > 0 && width > 0) {
            QAccessibleEvent created(&board_.BoardWidget(), QAccessible::ObjectCreated);
            created.setChild(0);
            QAccessible::updateAccessibility(&created);
        }
        found.newShape = true;
        return found;
    }

    const int selected = board_.CellIndex(grid.SelectedCol(), grid.SelectedRow());
    std::vector<int> seen;  // changed cells a reader has asked for
    for (int row = 0; row < rows; ++row) {
        for (int pos = 0; pos < width; ++pos) {
            const int index = row * width + pos;
            const int tile = grid.CellValue(columns[pos], row);
            if (tile == tiles_[index]) continue;
            tiles_[index] = tile;
            ++found.cells;
            found.selectedChanged = found.selectedChanged || index == selected;
            if (cells != nullptr && cells->HandedOut(index)) seen.push_back(index);
        }
    }
    // A reader keeps the names it has read until it is told they changed.
    for (int index : seen) SendCellName(index);
    return found;
}

}  // namespace ui
