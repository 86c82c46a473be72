/*
 * Keeps a copy of the tile codes last announced and compares the readable board with it, so that
 * assistive technology hears only of differences. A changed row count or column list replaces the
 * copy and sends a reset; otherwise differing cells are copied over and counted, and the count
 * decides which events go out.
 */
#include "ui/CellChangeAnnouncer.h"

#include <QAccessible>
#include <algorithm>

#include "ui/TileGridView.h"

namespace ui {

std::vector<int> CellChangeAnnouncer::ReadableColumnList() const {
    std::vector<int> columns;
    for (int pos = 0; pos < view_.ReadableColumns(); ++pos) {
        columns.push_back(view_.Tiles().VisibleColumnAt(pos));
    }
    return columns;
}

// The child number is the view's cell index, row * width + visible position, which
// TileGridAccessible::child turns back into a cell.
void CellChangeAnnouncer::SendCellName(int index) {
    QAccessibleEvent name(&view_, QAccessible::NameChanged);
    name.setChild(index);
    QAccessible::updateAccessibility(&name);
}

void CellChangeAnnouncer::Announce() {
    const platform::Grid& grid = view_.Tiles();
    const int rows = view_.ReadableRows();
    const std::vector<int> columns = ReadableColumnList();
    const int width = static_cast<int>(columns.size());
    // Comparing the column list, not just its length, also catches different columns shown at the
    // same width. After Forget, rows_ is -1, which no real row count matches.
    if (rows != rows_ || columns != columns_) {
        rows_ = rows;
        columns_ = columns;
        tiles_.assign(static_cast<std::size_t>(rows) * width, 0);
        for (int row = 0; row < rows; ++row) {
            for (int pos = 0; pos < width; ++pos) {
                tiles_[row * width + pos] = grid.CellValue(columns[pos], row);
            }
        }
        QAccessibleTableModelChangeEvent reset(&view_, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        return;
    }

    const int selected = view_.CellIndex(grid.SelectedCol(), grid.SelectedRow());
    bool selectedChanged = false;
    int changed = 0;
    int lastIndex = -1;
    // The bounds start inverted so that the first change sets all four. Changes at row 2, position
    // 3 and row 5, position 1 give rows 2 to 5 and positions 1 to 3, unchanged cells included.
    int firstRow = rows, lastRow = -1, firstPos = width, lastPos = -1;
    for (int row = 0; row < rows; ++row) {
        for (int pos = 0; pos < width; ++pos) {
            const int index = row * width + pos;
            const int tile = grid.CellValue(columns[pos], row);
            if (tile == tiles_[index]) continue;
            tiles_[index] = tile;
            ++changed;
            lastIndex = index;
            selectedChanged = selectedChanged || index == selected;
            firstRow = std::min(firstRow, row);
            lastRow = std::max(lastRow, row);
            firstPos = std::min(firstPos, pos);
            lastPos = std::max(lastPos, pos);
        }
    }
    if (changed == 0) return;
    if (changed == 1) {
        SendCellName(lastIndex);
        return;
    }
    QAccessibleTableModelChangeEvent area(&view_, QAccessibleTableModelChangeEvent::DataChanged);
    area.setFirstRow(firstRow);
    area.setLastRow(lastRow);
    area.setFirstColumn(firstPos);
    area.setLastColumn(lastPos);
    QAccessible::updateAccessibility(&area);
    // The selected cell is the one the player is on; its new name is what a
    // reader says first.
    if (selectedChanged) SendCellName(selected);
}

}  // namespace ui
