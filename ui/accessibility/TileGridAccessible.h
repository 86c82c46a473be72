#pragma once
// The board for assistive technology: a table whose rows and columns are
// the board's rows and visible columns and whose cells are named by what
// they show. The selected cell is the focused one. The board's widget
// announces the changes (CellChangeAnnouncer); this answers the questions.
//
// Every question has an answer that cannot harm the asker: a cell asked for
// outside the board (or while the pause cover hides every cell) is a
// placeholder that is no cell, never a null one, and a cell kept from an
// earlier board answers as invalid.

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <deque>
#include <vector>

namespace ui {

class ReadableBoard;

class TileGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TileGridAccessible(ReadableBoard& board);
    ~TileGridAccessible() override;

    // QAccessibleInterface
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Never null: outside the readable board it is the placeholder.
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection follows the player's keys and presses only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The readable cell at `index` (row by row), or null outside the board.
    QAccessibleInterface* Cell(int index) const;
    // Gives the cell at `index` a fresh identity that carries `note` as its
    // description, so that a reader told of its focus reads it anew, note
    // and all. The note lasts until DropNote.
    void Renew(int index, const QString& note);
    // The cell that carried a note gets a fresh identity without it.
    void DropNote();
    // Whether the cell handed out for `index` has been read by anyone yet.
    bool HandedOut(int index) const;

private:
    QAccessibleInterface* Placeholder() const;
    // Drops the cell interfaces handed out so far when the board they were
    // made for is gone.
    void ForgetCellsIfStale() const;
    void ForgetCells() const;
    // Takes the cell at `index` out of the table; see retired_.
    void RetireCell(int index) const;

    ReadableBoard& board_;
    // Cell interfaces are kept so that each cell keeps its identity for as
    // long as its board does; QAccessible owns them.
    mutable QHash<int, QAccessible::Id> cells_;
    mutable int cellsRows_ = 0;
    mutable std::vector<int> cellsColumns_;
    mutable QAccessible::Id placeholder_ = 0;
    // Cells given a fresh identity leave their old one behind, still
    // answering, for a while: a reader may be busy with it yet, and a cell
    // gone under its hands would spoil what it says next.
    mutable std::deque<QAccessible::Id> retired_;
    int notedIndex_ = -1;
};

class TileCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell at visible position `pos` of row `row`; a negative row or
    // position makes the placeholder, which is no cell of any board.
    TileCellAccessible(ReadableBoard& board, int row, int pos, const QString& note = {});

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return pos_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return isValid() ? 1 : 0; }
    int rowExtent() const override { return isValid() ? 1 : 0; }
    QAccessibleInterface* table() const override;

    // The cell has been given a fresh identity and this old one is kept
    // only for a reader that may still be busy with it: it answers as
    // before but has no place on screen any more, so that no reader takes
    // it for the new one.
    void Retire() { retired_ = true; }

private:
    int Column() const;  // the grid's column index
    bool IsCurrent() const;

    // The board is read only while its widget lives.
    QPointer<QWidget> widget_;
    ReadableBoard& board_;
    int row_;
    int pos_;  // visible position
    QString note_;
    bool retired_ = false;
};

}  // namespace ui
