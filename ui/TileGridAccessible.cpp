/*
 * Answers assistive technology's questions about the board from the view's current state: a table
 * hands out one interface per cell, made on first request and kept by index, row * columns +
 * visible position. Cells store only their row and visible position and ask the view for tile,
 * place and state at each query. The kept cells hold for one row count and column list; a lookup
 * under another layout, a model reset or the table's end deletes them.
 */
#include "ui/TileGridAccessible.h"

#include <QWindow>

#include "ui/AccessibleNames.h"
#include "ui/TileGridView.h"

namespace ui {

// --- the table ---------------------------------------------------------------

TileGridAccessible::TileGridAccessible(TileGridView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

// The cells are registered with QAccessible and are not children of this object, so they are
// deleted here by id.
TileGridAccessible::~TileGridAccessible() { ForgetCells(); }

TileGridView* TileGridAccessible::View() const { return static_cast<TileGridView*>(widget()); }

int TileGridAccessible::rowCount() const { return View()->ReadableRows(); }
int TileGridAccessible::columnCount() const { return View()->ReadableColumns(); }
int TileGridAccessible::childCount() const { return rowCount() * columnCount(); }

void TileGridAccessible::ForgetCells() const {
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

// Compares the grid columns shown, not just their count, since the same position may stand for
// another column.
void TileGridAccessible::ForgetCellsIfStale() const {
    std::vector<int> columns;
    for (int pos = 0; pos < columnCount(); ++pos) {
        columns.push_back(View()->Tiles().VisibleColumnAt(pos));
    }
    if (rowCount() == cellsRows_ && columns == cellsColumns_) return;
    ForgetCells();
    cellsRows_ = rowCount();
    cellsColumns_ = columns;
}

QAccessibleInterface* TileGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    // Must come before the lookup, as an index means another cell at another width: 10 is row 1,
    // position 1 with 9 columns but row 0, position 10 with 16.
    ForgetCellsIfStale();
    const int index = row * columnCount() + column;
    if (const auto found = cells_.constFind(index); found != cells_.cend()) {
        return QAccessible::accessibleInterface(*found);
    }
    auto* cell = new TileCellAccessible(View(), row, column);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// The inverse of indexOfChild: with 9 columns, index 20 is row 2, position 2. An index off the
// board gives null, which selectedCells turns into an empty list.
QAccessibleInterface* TileGridAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
    return cellAt(index / columns, index % columns);
}

int TileGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || !child->isValid()) return -1;
    QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* TileGridAccessible::childAt(int x, int y) const {
    const QPoint local = View()->mapFromGlobal(QPoint(x, y));
    // Tries each cell's rectangle in view coordinates; a point on none of them gives null.
    for (int pos = 0; pos < columnCount(); ++pos) {
        const int col = View()->Tiles().VisibleColumnAt(pos);
        for (int row = 0; row < rowCount(); ++row) {
            if (View()->CellRect(col, row).contains(local)) return cellAt(row, pos);
        }
    }
    return nullptr;
}

QAccessibleInterface* TileGridAccessible::focusChild() const {
    if (!View()->hasFocus()) return nullptr;
    const platform::Grid& tiles = View()->Tiles();
    return child(View()->CellIndex(tiles.SelectedCol(), tiles.SelectedRow()));
}

int TileGridAccessible::selectedCellCount() const { return selectedCells().size(); }

QList<QAccessibleInterface*> TileGridAccessible::selectedCells() const {
    const platform::Grid& tiles = View()->Tiles();
    QAccessibleInterface* cell = child(View()->CellIndex(tiles.SelectedCol(), tiles.SelectedRow()));
    if (cell == nullptr) return {};
    return {cell};
}

QString TileGridAccessible::text(QAccessible::Text t) const {
    // A description set on the widget wins over the built-in key help.
    if (t == QAccessible::Description && View()->accessibleDescription().isEmpty()) {
        return BoardKeysHelp();
    }
    return QAccessibleWidget::text(t);
}

void* TileGridAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The cast selects the table base inside the object before the type is lost; the plain object
    // pointer could address another base.
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TileGridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    // A reset makes every cell new even when the layout is the same, which ForgetCellsIfStale
    // cannot notice.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) ForgetCells();
}

// --- a cell ------------------------------------------------------------------

TileCellAccessible::TileCellAccessible(TileGridView* view, int row, int pos)
    : view_(view), row_(row), pos_(pos) {}

bool TileCellAccessible::isValid() const {
    // A caller may still hold a cell after the view is destroyed or the board shrinks; the
    // QPointer is then null, or the position out of range.
    return view_ != nullptr && row_ < view_->ReadableRows() && pos_ < view_->ReadableColumns();
}

// Follows view_ unchecked, so callers test isValid first.
int TileCellAccessible::Column() const { return view_->Tiles().VisibleColumnAt(pos_); }

bool TileCellAccessible::IsCurrent() const {
    const platform::Grid& tiles = view_->Tiles();
    return tiles.SelectedCol() == Column() && tiles.SelectedRow() == row_;
}

QWindow* TileCellAccessible::window() const {
    return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TileCellAccessible::parent() const { return table(); }

QAccessibleInterface* TileCellAccessible::table() const {
    return QAccessible::queryAccessibleInterface(view_.data());
}

QString TileCellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) return {};
    return TileName(view_->Tiles().CellValue(Column(), row_));
}

QRect TileCellAccessible::rect() const {
    if (!isValid()) return {};
    const QRect cell = view_->CellRect(Column(), row_);
    return QRect(view_->mapToGlobal(cell.topLeft()), cell.size());
}

bool TileCellAccessible::isSelected() const { return isValid() && IsCurrent(); }

QAccessible::State TileCellAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.selectable = true;
    // The selected cell counts as focused only while the view has the keyboard focus.
    if (IsCurrent()) {
        s.selected = true;
        s.focused = view_->hasFocus();
    }
    s.disabled = !view_->isEnabled();
    s.invisible = !view_->isVisible();
    return s;
}

void* TileCellAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

}  // namespace ui
