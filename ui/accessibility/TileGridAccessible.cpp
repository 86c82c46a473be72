/*
 * Serves a board to readers as cells made on demand, registered with QAccessible and remembered by
 * index. Lookups by index, place, point and focus end in Cell, which drops the remembered cells
 * once the rows or visible columns differ from those they were made for. Renewing a cell moves its
 * old interface to a short queue and puts a new one in its place. A cell stores its row, visible
 * position and note, and asks the board for its contents at each question.
 */
#include "ui/accessibility/TileGridAccessible.h"

#include <QWidget>
#include <QWindow>

#include "platform/Grid.h"
#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/ReadableBoard.h"

namespace ui {

// --- the board ---------------------------------------------------------------

TileGridAccessible::TileGridAccessible(ReadableBoard& board)
    : QAccessibleWidget(&board.BoardWidget(), QAccessible::Canvas), board_(board) {}

// The registered cells belong to QAccessible and hold a reference to the board, so they must be
// deleted here or they would outlive this object.
TileGridAccessible::~TileGridAccessible() {
    ForgetCells();
}

int TileGridAccessible::RowCount() const { return board_.ReadableRows(); }
int TileGridAccessible::ColumnCount() const { return board_.ReadableColumns(); }
int TileGridAccessible::childCount() const { return RowCount() * ColumnCount(); }

namespace {

// Enough for the cells renewed by a burst of keys while a reader catches up.
constexpr std::size_t kRetiredKept = 16;

}  // namespace

void TileGridAccessible::ForgetCells() const {
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
    for (QAccessible::Id id : retired_) QAccessible::deleteAccessibleInterface(id);
    retired_.clear();
}

// Does nothing for an index without a remembered cell. The id is queued before the erase, which
// ends the life of `found`. The oldest retired cell goes first: the 17th to arrive pushes out the
// 1st.
void TileGridAccessible::RetireCell(int index) const {
    const auto found = cells_.constFind(index);
    if (found == cells_.cend()) return;
    if (auto* cell = dynamic_cast<TileCellAccessible*>(QAccessible::accessibleInterface(*found))) {
        cell->Retire();
    }
    retired_.push_back(*found);
    cells_.erase(found);
    while (retired_.size() > kRetiredKept) {
        QAccessible::deleteAccessibleInterface(retired_.front());
        retired_.pop_front();
    }
}

void TileGridAccessible::ForgetCellsIfStale() const {
    std::vector<int> columns;
    for (int pos = 0; pos < ColumnCount(); ++pos) {
        // The grid's column numbers are compared, not just their count: if columns 0, 1, 2 give
        // way to 1, 2, 3, there are still three, but position 0 means another column.
        columns.push_back(board_.Tiles().VisibleColumnAt(pos));
    }
    if (RowCount() == cellsRows_ && columns == cellsColumns_) return;
    ForgetCells();
    cellsRows_ = RowCount();
    cellsColumns_ = columns;
}

QAccessibleInterface* TileGridAccessible::Cell(int index) const {
    const int columns = ColumnCount();
    // Callers may pass -1 or ask while the board is hidden; this also keeps the divisions below
    // from dividing by zero.
    if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
    ForgetCellsIfStale();
    if (const auto found = cells_.constFind(index); found != cells_.cend()) {
        return QAccessible::accessibleInterface(*found);
    }
    // With 8 visible columns, index 19 is row 2, position 3.
    auto* cell = new TileCellAccessible(board_, index / columns, index % columns);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

bool TileGridAccessible::HandedOut(int index) const { return cells_.contains(index); }

QAccessibleInterface* TileGridAccessible::CellAt(int row, int column) const {
    // Whatever is asked, cells of a board that is gone are let go first.
    ForgetCellsIfStale();
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return nullptr;
    return Cell(row * ColumnCount() + column);
}

void TileGridAccessible::Renew(int index, const QString& note) {
    const int columns = ColumnCount();
    if (index < 0 || columns == 0 || index >= childCount()) return;
    // Goes first so that at most one cell carries a note. If that was this same index, its cell is
    // retired here and RetireCell below finds nothing more to do.
    DropNote();
    ForgetCellsIfStale();
    RetireCell(index);
    auto* cell = new TileCellAccessible(board_, index / columns, index % columns, note);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    notedIndex_ = note.isEmpty() ? -1 : index;
}

// Makes no new cell itself: the next Cell call for that index finds none remembered and makes one
// without a note.
void TileGridAccessible::DropNote() {
    if (notedIndex_ < 0) return;
    RetireCell(notedIndex_);
    notedIndex_ = -1;
}

QAccessibleInterface* TileGridAccessible::child(int index) const { return Cell(index); }

// A retired cell still gets its index here, the same one as the cell that replaced it. A cell of
// another board gets -1.
int TileGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || !child->isValid()) return -1;
    const auto* cell = dynamic_cast<const TileCellAccessible*>(child);
    if (cell == nullptr || cell->Board() != this) return -1;
    return cell->Row() * ColumnCount() + cell->Position();
}

QAccessibleInterface* TileGridAccessible::childAt(int x, int y) const {
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int pos = 0; pos < ColumnCount(); ++pos) {
        // CellRect wants the grid's column, the index wants the visible position. With column 0
        // hidden, position 0 is column 1.
        const int col = board_.Tiles().VisibleColumnAt(pos);
        for (int row = 0; row < RowCount(); ++row) {
            if (board_.CellRect(col, row).contains(local)) return Cell(row * ColumnCount() + pos);
        }
    }
    return nullptr;
}

QAccessibleInterface* TileGridAccessible::focusChild() const {
    if (!widget()->hasFocus()) return nullptr;
    const platform::Grid& tiles = board_.Tiles();
    // CellIndex gives -1 when the selected cell cannot be read now, which Cell turns into null.
    return Cell(board_.CellIndex(tiles.SelectedCol(), tiles.SelectedRow()));
}

QString TileGridAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
        return BoardKeysHelp();
    }
    return QAccessibleWidget::text(t);
}

void TileGridAccessible::Reset() {
    ForgetCells();
    // Left set, it would make the next DropNote retire a cell of the new board that never had a
    // note.
    notedIndex_ = -1;
}

// --- a cell ------------------------------------------------------------------

TileCellAccessible::TileCellAccessible(ReadableBoard& board, int row, int pos, const QString& note)
    : widget_(&board.BoardWidget()), board_(board), row_(row), pos_(pos), note_(note) {}

// The widget is tested first, as the board may be read only while it lives. The range is checked
// anew at each question, so hiding the board, which leaves no readable rows, makes its cells
// invalid until it is shown again.
bool TileCellAccessible::isValid() const {
    return widget_ != nullptr && row_ >= 0 && pos_ >= 0 && row_ < board_.ReadableRows() &&
           pos_ < board_.ReadableColumns();
}

// Needs a position still in range, so callers check isValid() first.
int TileCellAccessible::Column() const { return board_.Tiles().VisibleColumnAt(pos_); }

bool TileCellAccessible::IsCurrent() const {
    const platform::Grid& tiles = board_.Tiles();
    return tiles.SelectedCol() == Column() && tiles.SelectedRow() == row_;
}

QWindow* TileCellAccessible::window() const {
    return widget_ != nullptr ? widget_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TileCellAccessible::parent() const { return Board(); }

QAccessibleInterface* TileCellAccessible::Board() const {
    return widget_ != nullptr ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
}

QString TileCellAccessible::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    switch (t) {
        case QAccessible::Name: return TileName(board_.Tiles().CellValue(Column(), row_));
        case QAccessible::Description: return CellDescription(note_, row_, pos_);
        default: return {};
    }
}

QRect TileCellAccessible::rect() const {
    // An empty rectangle is the one answer that retiring changes; name, description and state go
    // on as before.
    if (!isValid() || retired_) return {};
    const QRect cell = board_.CellRect(Column(), row_);
    return QRect(widget_->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State TileCellAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    // The selected cell is where the player stands, moved there by keys;
    // no cell is there to be selected by anyone else. A reader told that
    // cells can be selected says "not selected" before each other cell it
    // reads (Orca 48 does, reading a row).
    if (IsCurrent()) {
        s.selected = true;
        // The selected cell stays selected when the board loses the keyboard focus, but is then no
        // longer focused.
        s.focused = widget_->hasFocus();
    }
    s.disabled = !widget_->isEnabled();
    s.invisible = !widget_->isVisible();
    return s;
}

}  // namespace ui
