#pragma once
// The grid control as the board sees it: a fixed set of 30 columns, a
// variable number of rows of integer cells, hidden columns, a repaint hold,
// an enabled state and one selected cell. It draws nothing itself; a view
// subscribes to learn which cells need repainting.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class GridObserver {
public:
    virtual ~GridObserver() = default;
    // One cell's picture may have changed.
    virtual void CellNeedsRepaint(int col, int row) = 0;
    // Rows, columns, enabled state or selection changed: repaint everything.
    virtual void GridNeedsRepaint() = 0;
};

class Grid {
public:
    static constexpr int kColumnCount = 30;

    // Reads outside the rows or columns give 0 and writes there are dropped,
    // so no caller can ever step outside the cell store. Defined here so that
    // the board rules, which call them thousands of times in one clearing,
    // can have them inlined.
    int CellValue(int col, int row) const {
        if (!Contains(col, row)) return 0;
        return cells_[static_cast<std::size_t>(row) * kColumnCount + col];
    }
    void SetCellValue(int col, int row, int value) {
        if (!Contains(col, row)) return;
        cells_[static_cast<std::size_t>(row) * kColumnCount + col] = value;
        if (!held_ && observer_) observer_->CellNeedsRepaint(col, row);
    }

    void AppendRows(int n);
    // Drops every row. The selected cell is deliberately kept as it was.
    void RemoveAllRows();

    void HoldRepaint() { held_ = true; }
    // Only lifts the hold; it repaints nothing by itself.
    void ReleaseRepaint() { held_ = false; }
    bool RepaintHeld() const { return held_; }

    void SetColumnVisible(int col, bool visible);
    bool ColumnVisible(int col) const;
    int VisibleColumnCount() const;
    // The index of the n-th visible column from the left, or -1.
    int VisibleColumnAt(int n) const;

    int RowTotal() const { return rows_; }
    bool Contains(int col, int row) const {
        return col >= 0 && col < kColumnCount && row >= 0 && row < rows_;
    }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    int SelectedCol() const { return selectedCol_; }
    int SelectedRow() const { return selectedRow_; }
    void Select(int col, int row);

    void SetObserver(GridObserver* observer) { observer_ = observer; }

private:
    void RepaintAll();

    std::vector<std::int32_t> cells_;  // row-major, kColumnCount per row
    std::array<bool, kColumnCount> visible_ = MakeAllVisible();
    int rows_ = 0;
    bool held_ = false;
    bool enabled_ = true;
    int selectedCol_ = 0;
    int selectedRow_ = 0;
    GridObserver* observer_ = nullptr;

    static constexpr std::array<bool, kColumnCount> MakeAllVisible() {
        std::array<bool, kColumnCount> all{};
        for (bool& v : all) v = true;
        return all;
    }
};

}  // namespace platform
