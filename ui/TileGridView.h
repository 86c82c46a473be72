#pragma once
// GridView2 on screen: draws the tile layer of one platform::Grid and turns
// mouse presses, selection keys and press keys into the two reports the
// board expects, the selected cell first, then the press. It also tells
// assistive technology what changed (CellChangeAnnouncer); TileGridAccessible
// answers its questions.

#include <QWidget>

#include "platform/Grid.h"
#include "ui/CellChangeAnnouncer.h"

namespace ui {

class TileGridView : public QWidget, private platform::GridObserver {
    Q_OBJECT

public:
    static constexpr int kCellWidth = 20;   // 19 content + 1 grid line
    static constexpr int kCellHeight = 17;  // 16 content + 1 grid line
    static constexpr int kClientWidth = 600;
    static constexpr int kClientHeight = 273;
    static constexpr int kBorder = 1;

    // The grid is not owned and must outlive the view; the view becomes its
    // only observer.
    explicit TileGridView(platform::Grid& grid, QWidget* parent = nullptr);
    ~TileGridView() override;

    // Where the cell (col, row) lies in widget coordinates; empty for a
    // hidden column.
    QRect CellRect(int col, int row) const;

    const platform::Grid& Tiles() const { return grid_; }

    // The board as assistive technology reads it: its rows and visible
    // columns, or none at all while the pause cover hides it.
    void SetCovered(bool covered);
    int ReadableRows() const;
    int ReadableColumns() const;
    // The readable cell at visible position `pos`, row by row from 0; -1
    // for a cell that cannot be read now.
    int CellIndex(int col, int row) const;

signals:
    // A press or a key chose this cell (column first); it is already the
    // grid's selected cell. Comes even when the selection did not change.
    void selectCell(int col, int row);
    // Left, right or middle press, always after its selectCell.
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CellNeedsRepaint(int col, int row) override;
    void GridNeedsRepaint() override;

    // Visible columns before `col`: its place from the left when visible.
    int VisiblePosition(int col) const;
    void SelectAndReport(int col, int row);
    void UpdateSelectedCell();
    // The board cell nearest to the selected one, as a visible position
    // and a row; false for a board without cells.
    bool NearestBoardCell(int& pos, int& row) const;
    void MoveSelection(int key);
    // A key standing for a press of `button` on the selected cell.
    void PressByKey(Qt::MouseButton button);

    // Accessibility events: the selected cell, and the cells that changed,
    // gathered over one turn of the event loop.
    void AnnounceSelection();
    void ScheduleAnnouncement();

    platform::Grid& grid_;
    bool covered_ = false;
    bool announcementDue_ = false;
    CellChangeAnnouncer announcer_{*this};
};

}  // namespace ui
