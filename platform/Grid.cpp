/*
 * Changes the grid's rows, columns, enabled state and selection, and tells the observer, if one is
 * set, what to repaint. The setters return early when nothing would change, so a repeated call
 * costs no repaint.
 */
#include "platform/Grid.h"

namespace platform {

void Grid::AppendRows(int n) {
    if (n <= 0) return;
    rows_ += n;
    // Cells are row-major with a fixed width, so growing the vector keeps the existing values in
    // place; new cells start at 0.
    cells_.resize(static_cast<std::size_t>(rows_) * kColumnCount, 0);
    if (!held_) RepaintAll();
}

void Grid::RemoveAllRows() {
    rows_ = 0;
    cells_.clear();
    RepaintAll();
}

void Grid::SetColumnVisible(int col, bool visible) {
    if (col < 0 || col >= kColumnCount || visible_[col] == visible) return;
    visible_[col] = visible;
    RepaintAll();
}

bool Grid::ColumnVisible(int col) const {
    return col >= 0 && col < kColumnCount && visible_[col];
}

int Grid::VisibleColumnCount() const {
    int count = 0;
    for (bool v : visible_) count += v ? 1 : 0;
    return count;
}

int Grid::VisibleColumnAt(int n) const {
    for (int col = 0; col < kColumnCount; ++col) {
        // n counts down on visible columns only: with column 0 hidden, n = 1 passes column 1 and
        // returns 2.
        if (visible_[col] && n-- == 0) return col;
    }
    return -1;
}

void Grid::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RepaintAll();
}

void Grid::Select(int col, int row) {
    if (col == selectedCol_ && row == selectedRow_) return;
    const int oldCol = selectedCol_;
    const int oldRow = selectedRow_;
    selectedCol_ = col;
    selectedRow_ = row;
    if (observer_) {
        observer_->CellNeedsRepaint(oldCol, oldRow);
        observer_->CellNeedsRepaint(col, row);
    }
}

void Grid::RepaintAll() {
    if (observer_) observer_->GridNeedsRepaint();
}

}  // namespace platform
