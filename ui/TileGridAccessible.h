#pragma once
// The board for assistive technology: a table whose rows and columns are
// the board's rows and visible columns and whose cells are named by what
// they show. The selected cell is the focused one. The view announces the
// changes (TileGridView); this answers the questions.

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <vector>

namespace ui {

class TileGridView;

class TileGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TileGridAccessible(TileGridView* view);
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

    TileGridView* View() const;

private:
    // Drops the cell interfaces handed out so far when the board they were
    // made for is gone.
    void ForgetCellsIfStale() const;
    void ForgetCells() const;

    // Cell interfaces are kept so that each cell keeps its identity for as
    // long as its board does; QAccessible owns them.
    mutable QHash<int, QAccessible::Id> cells_;
    mutable int cellsRows_ = 0;
    mutable std::vector<int> cellsColumns_;
};

class TileCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TileCellAccessible(TileGridView* view, int row, int pos);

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
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    int Column() const;  // the grid's column index
    bool IsCurrent() const;

    QPointer<TileGridView> view_;
    int row_;
    int pos_;  // visible position
};

}  // namespace ui
