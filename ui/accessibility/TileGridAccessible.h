#pragma once
// The board for assistive technology: a canvas of focusable cells, row by
// row over the board's rows and visible columns, each named by what it
// shows and described by its place ("row 3, column 4"). The selected cell
// is the focused one. The board's widget announces the changes
// (CellChangeAnnouncer); this answers the questions.
//
// It is no table on purpose: a reader told that the focus moved to another
// row of a table reads that whole row (Orca does on its default settings),
// where the player wants the one cell landed on. Nor a panel, whose
// description Orca 48 says twice; nor a list, which says the cell's number
// among all where the place says more.
//
// Every question has an answer that cannot harm the asker: a cell asked for
// outside the board (or while the pause cover hides every cell) is none,
// and a cell kept from an earlier board answers as invalid.

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <deque>
#include <vector>

namespace ui {

class ReadableBoard;

class TileGridAccessible : public QAccessibleWidget {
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

    // The readable rows and visible columns; none while the board is hidden.
    int RowCount() const;
    int ColumnCount() const;
    // The readable cell at (row, column), or null outside the board.
    QAccessibleInterface* CellAt(int row, int column) const;
    // The readable cell at `index` (row by row), or null outside the board.
    QAccessibleInterface* Cell(int index) const;
    // Gives the cell at `index` a fresh identity that carries `note` in its
    // description, so that a reader told of its focus reads it anew, note
    // and all. The note lasts until DropNote.
    void Renew(int index, const QString& note);
    // The cell that carried a note gets a fresh identity without it.
    void DropNote();
    // Whether the cell handed out for `index` has been read by anyone yet.
    bool HandedOut(int index) const;
    // The board took another shape: every cell handed out is gone.
    void Reset();

private:
    // Drops the cell interfaces handed out so far when the board they were
    // made for is gone.
    void ForgetCellsIfStale() const;
    void ForgetCells() const;
    // Takes the cell at `index` off the board; see retired_.
    void RetireCell(int index) const;

    ReadableBoard& board_;
    // Cell interfaces are kept so that each cell keeps its identity for as
    // long as its board does; QAccessible owns them.
    mutable QHash<int, QAccessible::Id> cells_;
    mutable int cellsRows_ = 0;
    mutable std::vector<int> cellsColumns_;
    // Cells given a fresh identity leave their old one behind, still
    // answering, for a while: a reader may be busy with it yet, and a cell
    // gone under its hands would spoil what it says next.
    mutable std::deque<QAccessible::Id> retired_;
    int notedIndex_ = -1;
};

class TileCellAccessible : public QAccessibleInterface {
public:
    // The cell at visible position `pos` of row `row`.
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

    // The board it belongs to, and its place there by visible position.
    QAccessibleInterface* Board() const;
    int Row() const { return row_; }
    int Position() const { return pos_; }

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
