// The board grid model: cells, rows, hidden columns, the repaint hold and
// the selection.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Grid.h"

namespace platform {
namespace {

// Remembers every repaint request, in order. A whole-grid repaint is (-1, -1).
class RecordingObserver : public GridObserver {
public:
    struct Repaint {
        int col, row;
        bool operator==(const Repaint&) const = default;
    };
    void CellNeedsRepaint(int col, int row) override { repaints.push_back({col, row}); }
    void GridNeedsRepaint() override { repaints.push_back({-1, -1}); }

    std::vector<Repaint> repaints;
};

using Repaint = RecordingObserver::Repaint;

TEST(Grid, AppendedRowsHoldZeroInAllThirtyColumns) {
    Grid grid;
    grid.AppendRows(3);
    grid.SetCellValue(29, 2, 7);
    grid.AppendRows(2);
    EXPECT_EQ(grid.RowTotal(), 5);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < Grid::kColumnCount; ++col) {
            EXPECT_EQ(grid.CellValue(col, row), col == 29 && row == 2 ? 7 : 0)
                << col << ", " << row;
        }
    }
}

TEST(Grid, ReadsBackWhatWasWritten) {
    Grid grid;
    grid.AppendRows(16);
    for (int value : {9, 0, 13, -1}) {
        grid.SetCellValue(4, 15, value);
        EXPECT_EQ(grid.CellValue(4, 15), value);
    }
    grid.SetCellValue(0, 0, 9);
    grid.SetCellValue(29, 15, 8);
    EXPECT_EQ(grid.CellValue(0, 0), 9);
    EXPECT_EQ(grid.CellValue(29, 15), 8);
    EXPECT_EQ(grid.CellValue(4, 15), -1);
}

// Outside the rows or the 30 columns a read gives 0 and a write is dropped,
// without touching any cell that does exist.
TEST(Grid, OutsideTheCellsReadsZeroAndDropsWrites) {
    Grid grid;
    grid.AppendRows(2);
    for (int col = 0; col < Grid::kColumnCount; ++col) {
        for (int row = 0; row < 2; ++row) grid.SetCellValue(col, row, 5);
    }
    RecordingObserver observer;
    grid.SetObserver(&observer);
    const int outside[][2] = {{-1, 0}, {30, 0}, {0, -1}, {0, 2}, {29, 2}, {30, 1},
                              {-1, -1}, {1000, 1000}, {0, 16}};
    for (const auto& cell : outside) {
        grid.SetCellValue(cell[0], cell[1], 9);
        EXPECT_EQ(grid.CellValue(cell[0], cell[1]), 0) << cell[0] << ", " << cell[1];
    }
    EXPECT_TRUE(observer.repaints.empty());
    for (int col = 0; col < Grid::kColumnCount; ++col) {
        for (int row = 0; row < 2; ++row) EXPECT_EQ(grid.CellValue(col, row), 5);
    }

    Grid empty;
    EXPECT_EQ(empty.CellValue(0, 0), 0);
    empty.SetCellValue(0, 0, 1);
    empty.AppendRows(1);
    EXPECT_EQ(empty.CellValue(0, 0), 0);
}

TEST(Grid, HiddenColumnsTakeNoRoomButKeepTheirCells) {
    Grid grid;
    grid.AppendRows(9);
    EXPECT_EQ(grid.VisibleColumnCount(), 30);
    for (int i = 9; i < Grid::kColumnCount; ++i) grid.SetColumnVisible(i, false);

    EXPECT_EQ(grid.VisibleColumnCount(), 9);
    EXPECT_EQ(grid.VisibleColumnAt(8), 8);
    EXPECT_EQ(grid.VisibleColumnAt(9), -1);
    EXPECT_FALSE(grid.ColumnVisible(9));
    grid.SetCellValue(20, 8, 3);
    EXPECT_EQ(grid.CellValue(20, 8), 3);

    // A hidden column in the middle shifts the ones after it to the left.
    grid.SetColumnVisible(3, false);
    EXPECT_EQ(grid.VisibleColumnAt(3), 4);
    for (int i = 0; i < Grid::kColumnCount; ++i) grid.SetColumnVisible(i, true);
    EXPECT_EQ(grid.VisibleColumnCount(), 30);
    EXPECT_EQ(grid.VisibleColumnAt(29), 29);
}

// While held, writing a cell or appending rows repaints nothing; removing
// rows still repaints; releasing repaints nothing by itself.
TEST(Grid, HoldSuppressesCellAndRowRepaintsOnly) {
    Grid grid;
    RecordingObserver observer;
    grid.SetObserver(&observer);

    grid.HoldRepaint();
    EXPECT_TRUE(grid.RepaintHeld());
    grid.AppendRows(4);
    grid.SetCellValue(1, 2, 9);
    EXPECT_TRUE(observer.repaints.empty());

    grid.RemoveAllRows();
    EXPECT_EQ(observer.repaints, (std::vector<Repaint>{{-1, -1}}));
    observer.repaints.clear();

    grid.AppendRows(4);
    grid.ReleaseRepaint();
    EXPECT_FALSE(grid.RepaintHeld());
    EXPECT_TRUE(observer.repaints.empty());

    // Released: every write repaints its cell, also when the value stays.
    grid.SetCellValue(1, 2, 9);
    grid.SetCellValue(1, 2, 9);
    EXPECT_EQ(observer.repaints, (std::vector<Repaint>{{1, 2}, {1, 2}}));
    observer.repaints.clear();
    grid.AppendRows(1);
    EXPECT_FALSE(observer.repaints.empty());
}

TEST(Grid, ColumnAndEnabledChangesRepaintTheGrid) {
    Grid grid;
    grid.AppendRows(1);
    RecordingObserver observer;
    grid.SetObserver(&observer);
    grid.SetColumnVisible(5, false);
    EXPECT_EQ(observer.repaints.size(), 1u);
    grid.SetEnabled(false);
    EXPECT_FALSE(grid.Enabled());
    EXPECT_EQ(observer.repaints.size(), 2u);
    grid.SetEnabled(true);
    EXPECT_TRUE(grid.Enabled());
    EXPECT_EQ(observer.repaints.size(), 3u);
}

// The selection belongs to the grid, not to the rows: it stays where it was
// even when the new board has fewer rows.
TEST(Grid, SelectionSurvivesRemovingAllRows) {
    Grid grid;
    grid.AppendRows(16);
    grid.Select(22, 15);
    grid.RemoveAllRows();
    EXPECT_EQ(grid.RowTotal(), 0);
    grid.AppendRows(9);
    EXPECT_EQ(grid.SelectedCol(), 22);
    EXPECT_EQ(grid.SelectedRow(), 15);
    EXPECT_FALSE(grid.Contains(22, 15));
    EXPECT_EQ(grid.CellValue(22, 15), 0);
}

TEST(Grid, RemoveAllRowsLeavesFreshZerosBehind) {
    Grid grid;
    grid.AppendRows(3);
    grid.SetCellValue(2, 1, 11);
    grid.RemoveAllRows();
    grid.AppendRows(3);
    EXPECT_EQ(grid.CellValue(2, 1), 0);
}

}  // namespace
}  // namespace platform
