#include "ui/board/TileGridView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/TileGridAccessible.h"
#include "ui/board/ImageList.h"

namespace ui {

namespace {

const QRect kClient(0, 0, TileGridView::kClientWidth, TileGridView::kClientHeight);

// The current cell's focus mark: every other pixel along the edge of its
// 19 x 16 content area, those whose offset from the top-left corner has an
// even sum, each inverted once (XOR with white leaves alpha alone), so the
// corners stay dotted and drawing it twice would restore the cell.
void DrawFocusDots(QPainter& painter, const QRect& area) {
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto dot = [&](int dx, int dy) {
        if ((dx + dy) % 2 == 0) painter.fillRect(area.x() + dx, area.y() + dy, 1, 1, Qt::white);
    };
    const int right = area.width() - 1;
    const int bottom = area.height() - 1;
    for (int dx = 0; dx <= right; ++dx) {
        dot(dx, 0);
        dot(dx, bottom);
    }
    for (int dy = 1; dy < bottom; ++dy) {
        dot(0, dy);
        dot(right, dy);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A 1-pixel sunken edge: dark at the top and left, light at the bottom and
// right, as classic grid controls draw it.
void DrawSunkenBorder(QPainter& painter, const QRect& outer, const QPalette& palette) {
    const QColor dark = palette.color(QPalette::Active, QPalette::Dark);
    const QColor light = palette.color(QPalette::Active, QPalette::Light);
    painter.fillRect(outer.left(), outer.top(), outer.width() - 1, 1, dark);
    painter.fillRect(outer.left(), outer.top(), 1, outer.height() - 1, dark);
    painter.fillRect(outer.left(), outer.bottom(), outer.width(), 1, light);
    painter.fillRect(outer.right(), outer.top(), 1, outer.height(), light);
}

}  // namespace

TileGridView::TileGridView(platform::Grid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
    setFixedSize(kClientWidth + 2 * kBorder, kClientHeight + 2 * kBorder);
    // The Tab key focuses the board; presses do it themselves (see
    // mousePressEvent), because Qt's click focus would also act on the
    // second press of a double click, which must change nothing.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    // paintEvent covers every pixel, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The board is a field, not a text: in a language read right to left it
    // keeps its columns as they lie, its tiles lit from the top left as every
    // bevel of the desktop, and its arrow keys moving the way the cells are
    // seen. Only its place in the window is mirrored.
    setLayoutDirection(Qt::LeftToRight);
    grid_.SetObserver(this);
}

TileGridView::~TileGridView() {
    grid_.SetObserver(nullptr);
}

int TileGridView::VisiblePosition(int col) const {
    int position = 0;
    for (int c = 0; c < col && c < platform::Grid::kColumnCount; ++c) {
        if (grid_.ColumnVisible(c)) ++position;
    }
    return position;
}

QRect TileGridView::CellRect(int col, int row) const {
    if (!grid_.ColumnVisible(col)) return {};
    return QRect(kBorder + kCellWidth * VisiblePosition(col), kBorder + kCellHeight * row,
                 kCellWidth, kCellHeight);
}

void TileGridView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A disabled board looks exactly like an active one.
    const QPalette& pal = palette();
    const QColor gridLine = pal.color(QPalette::Active, QPalette::Button);
    const QColor background = pal.color(QPalette::Active, QPalette::Base);
    const QColor highlight = pal.color(QPalette::Active, QPalette::Highlight);

    DrawSunkenBorder(painter, rect(), pal);
    painter.translate(kBorder, kBorder);
    const QRect dirty = event->rect().translated(-kBorder, -kBorder) & kClient;
    if (dirty.isEmpty()) return;

    std::array<int, platform::Grid::kColumnCount> columns{};
    int columnCount = 0;
    for (int col = 0; col < platform::Grid::kColumnCount; ++col) {
        if (grid_.ColumnVisible(col)) columns[columnCount++] = col;
    }
    const int rowCount = grid_.RowTotal();
    const int boardWidth = kCellWidth * columnCount;
    const int boardHeight = std::min(kCellHeight * rowCount, kClientHeight);

    // The grid area around a smaller board.
    painter.fillRect(QRect(boardWidth, 0, kClientWidth - boardWidth, kClientHeight) & dirty,
                     background);
    painter.fillRect(QRect(0, boardHeight, boardWidth, kClientHeight - boardHeight) & dirty,
                     background);

    const int firstPos = dirty.left() / kCellWidth;
    const int lastPos = std::min(columnCount - 1, dirty.right() / kCellWidth);
    const int firstRow = dirty.top() / kCellHeight;
    const int lastRow = std::min(rowCount - 1, dirty.bottom() / kCellHeight);
    if (firstPos > lastPos || firstRow > lastRow) return;

    // Each cell is drawn as if on its own: clipped to its 20 x 17 pixels,
    // grid lines at x = L+19 and y = T+16 in the button-face colour, the
    // 19 x 16 content area in the window colour, then the picture through
    // its mask at (L, T-1), whose row 0 the clip drops and whose row 17
    // covers the horizontal grid line. The same pixels are laid down here
    // a whole row or column of cells at a time, because a fill per cell
    // costs more than all the pictures together.
    const QRect cells(kCellWidth * firstPos, kCellHeight * firstRow,
                      kCellWidth * (lastPos - firstPos + 1),
                      kCellHeight * (lastRow - firstRow + 1));
    painter.setClipRect(kClient);  // a 17th row must not reach the border
    painter.fillRect(cells, gridLine);
    // Of each content area only the column L+18 is left uncovered by the
    // picture, which spans L..L+17.
    for (int pos = firstPos; pos <= lastPos; ++pos) {
        painter.fillRect(kCellWidth * pos + kCellWidth - 2, cells.top(), 1, cells.height(),
                         background);
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        painter.fillRect(cells.left(), kCellHeight * row + kCellHeight - 1, cells.width(), 1,
                         gridLine);
    }
    // Drawing only picture rows 1..17 at T is the cell clip applied to the
    // picture at (L, T-1): x = L + 19/2 - 18/2, y = T + 16/2 - 18/2.
    const QRect shown(0, 1, ImageList::kPictureSize, ImageList::kPictureSize - 1);
    const ImageList& tiles = ImageList::Tiles();
    for (int pos = firstPos; pos <= lastPos; ++pos) {
        const int col = columns[pos];
        for (int row = firstRow; row <= lastRow; ++row) {
            painter.drawPixmap(QPoint(kCellWidth * pos, kCellHeight * row),
                               tiles.Pixmap(grid_.CellValue(col, row)), shown);
        }
    }

    // While the board has the keyboard focus its current cell's content
    // area is highlighted (the picture leaves the strip at L+18 of it in
    // view) and carries the focus dots on top.
    const int selectedCol = grid_.SelectedCol();
    const int selectedRow = grid_.SelectedRow();
    if (!hasFocus() || !grid_.ColumnVisible(selectedCol) || selectedRow < firstRow ||
        selectedRow > lastRow) {
        return;
    }
    const int selectedPos = VisiblePosition(selectedCol);
    if (selectedPos < firstPos || selectedPos > lastPos) return;
    const QRect content(kCellWidth * selectedPos, kCellHeight * selectedRow, kCellWidth - 1,
                        kCellHeight - 1);
    painter.fillRect(content.right(), content.top(), 1, content.height(), highlight);
    DrawFocusDots(painter, content);
}

void TileGridView::SelectAndReport(int col, int row) {
    const bool moved = col != grid_.SelectedCol() || row != grid_.SelectedRow();
    grid_.Select(col, row);
    if (moved) {
        noteAwaitsReturn_ = false;
        AnnounceSelection();
    }
    emit selectCell(col, row);
}

void TileGridView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A finished board takes no presses at all, as if disabled.
    if (!grid_.Enabled()) return;
    // Any button focuses the board before anything is reported.
    setFocus(Qt::MouseFocusReason);
    const Qt::MouseButton button = event->button();
    if (button == Qt::MiddleButton) {
        ReportPress(button);
        return;
    }
    if (button != Qt::LeftButton && button != Qt::RightButton) return;

    // Floor, not round: at a fractional scale a press on a cell's last
    // device pixel still belongs to that cell.
    const int x = static_cast<int>(std::floor(event->position().x())) - kBorder;
    const int y = static_cast<int>(std::floor(event->position().y())) - kBorder;
    const int pos = x / kCellWidth;
    if (x >= 0 && pos < grid_.VisibleColumnCount()) {
        const int row = y / kCellHeight;
        const bool onRow = y >= 0 && y < kClientHeight && row < grid_.RowTotal();
        SelectAndReport(grid_.VisibleColumnAt(pos), onRow ? row : grid_.SelectedRow());
    }
    ReportPress(button);
}

void TileGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click counts for nothing at all.
    event->accept();
}

namespace {

bool IsMoveKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
           key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
           key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

bool PlainOrShifted(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
}

// The mouse button a key stands for on the selected cell, or NoButton.
// Space and Enter uncover as the left button does; F (for flag), the menu
// key and Shift+F10 mark as the right button does; R repeats as the middle
// button does.
Qt::MouseButton PressKeyButton(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return plain ? Qt::LeftButton : Qt::NoButton;
        case Qt::Key_F:
            return PlainOrShifted(event) ? Qt::RightButton : Qt::NoButton;
        case Qt::Key_Menu:
            return plain ? Qt::RightButton : Qt::NoButton;
        case Qt::Key_F10:
            return modifiers == Qt::ShiftModifier ? Qt::RightButton : Qt::NoButton;
        case Qt::Key_R:
            return PlainOrShifted(event) ? Qt::MiddleButton : Qt::NoButton;
        default:
            return Qt::NoButton;
    }
}

}  // namespace

void TileGridView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (IsMoveKey(key)) {
        event->accept();
        MoveSelection(key);
        return;
    }
    if (key == Qt::Key_S && PlainOrShifted(*event)) {
        // The status key: how the game stands, said at the chosen cell.
        event->accept();
        if (!event->isAutoRepeat()) SpeakAtSelection(StatusNote(bombsLeft_, seconds_, state_));
        return;
    }
    const Qt::MouseButton button = PressKeyButton(*event);
    if (button == Qt::NoButton) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key would press again and again, which no mouse button does.
    if (event->isAutoRepeat()) return;
    if (!grid_.Enabled()) {
        // The finished board refuses the press; a reader is told why.
        SpeakAtSelection(FinishedNote(state_));
        return;
    }
    PressByKey(button);
}

bool TileGridView::NearestBoardCell(int& pos, int& row) const {
    const int columnCount = grid_.VisibleColumnCount();
    const int rowCount = grid_.RowTotal();
    if (columnCount == 0 || rowCount == 0) return false;
    // A selection left outside this board (it survives new games) counts
    // as the nearest cell of it.
    pos = std::clamp(VisiblePosition(grid_.SelectedCol()), 0, columnCount - 1);
    row = std::clamp(grid_.SelectedRow(), 0, rowCount - 1);
    return true;
}

void TileGridView::MoveSelection(int key) {
    int pos = 0;
    int row = 0;
    if (!NearestBoardCell(pos, row)) return;
    const int lastPos = grid_.VisibleColumnCount() - 1;
    const int lastRow = grid_.RowTotal() - 1;
    switch (key) {
        case Qt::Key_Left: pos = std::max(pos - 1, 0); break;
        case Qt::Key_Right: pos = std::min(pos + 1, lastPos); break;
        case Qt::Key_Up: row = std::max(row - 1, 0); break;
        case Qt::Key_Down: row = std::min(row + 1, lastRow); break;
        case Qt::Key_Home: pos = 0; break;
        case Qt::Key_End: pos = lastPos; break;
        case Qt::Key_PageUp: row = 0; break;
        case Qt::Key_PageDown: row = lastRow; break;
        default: break;
    }
    const int col = grid_.VisibleColumnAt(pos);
    if (col != grid_.SelectedCol() || row != grid_.SelectedRow()) SelectAndReport(col, row);
}

void TileGridView::PressByKey(Qt::MouseButton button) {
    // The left and right keys take the road of a press on the selected cell:
    // the selection is reported first, even when it does not change; the
    // middle key, like the middle button, reports the press alone.
    if (button != Qt::MiddleButton) {
        int pos = 0;
        int row = 0;
        if (!NearestBoardCell(pos, row)) return;
        SelectAndReport(grid_.VisibleColumnAt(pos), row);
    }
    ReportPress(button);
}

void TileGridView::ReportPress(Qt::MouseButton button) {
    pressing_ = true;
    bombsLeftAtPress_ = bombsLeft_;
    if (QAccessible::isActive()) announcer_.Prepare();
    // The press may end the game and open a modal message before it
    // returns; a game's end is told from SetGameState, before that.
    emit mouseDown(button);
    if (pressing_) AnnounceChanges();
    pressing_ = false;
    // No message took the focus: what was said stands.
    if (!noteAwaitsReturn_) returnNote_.clear();
}

void TileGridView::UpdateSelectedCell() {
    const QRect cell = CellRect(grid_.SelectedCol(), grid_.SelectedRow());
    if (!cell.isEmpty()) update(cell);
}

void TileGridView::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::MouseFocusReason) SelectNearestIfOffBoard();
    UpdateSelectedCell();
    // Qt reports the board itself as focused once this returns; the
    // selected cell's focus must come after that to be the one that counts.
    if (QAccessible::isActive()) {
        QMetaObject::invokeMethod(this, &TileGridView::AnnounceFocus, Qt::QueuedConnection);
    }
}

void TileGridView::focusOutEvent(QFocusEvent*) {
    UpdateSelectedCell();
    if (!returnNote_.isEmpty()) noteAwaitsReturn_ = true;
}

void TileGridView::AnnounceFocus() {
    if (noteAwaitsReturn_ && hasFocus()) {
        noteAwaitsReturn_ = false;
        SpeakAtSelection(returnNote_, FocusArrival::Coming);
        returnNote_.clear();
        return;
    }
    AnnounceSelection(FocusArrival::Coming);
}

void TileGridView::SelectNearestIfOffBoard() {
    if (covered_ || CellIndex(grid_.SelectedCol(), grid_.SelectedRow()) >= 0) return;
    int pos = 0;
    int row = 0;
    if (NearestBoardCell(pos, row)) SelectAndReport(grid_.VisibleColumnAt(pos), row);
}

void TileGridView::CellNeedsRepaint(int col, int row) {
    // Only marks the cell; Qt paints every marked cell together once the
    // current event has been handled.
    if (grid_.Contains(col, row) && grid_.ColumnVisible(col)) update(CellRect(col, row));
    ScheduleAnnouncement();
}

void TileGridView::GridNeedsRepaint() {
    UpdateEnabled();
    update();
    ScheduleAnnouncement();
}

void TileGridView::UpdateEnabled() {
    const bool enabled = !covered_;
    if (isEnabled() != enabled) setEnabled(enabled);
}

// --- assistive technology ----------------------------------------------------

void TileGridView::SetCovered(bool covered) {
    if (covered_ == covered) return;
    covered_ = covered;
    UpdateEnabled();
    ScheduleAnnouncement();
}

int TileGridView::ReadableRows() const {
    return covered_ ? 0 : grid_.RowTotal();
}

int TileGridView::ReadableColumns() const {
    return covered_ ? 0 : grid_.VisibleColumnCount();
}

int TileGridView::CellIndex(int col, int row) const {
    if (covered_ || !grid_.Contains(col, row) || !grid_.ColumnVisible(col)) return -1;
    return row * ReadableColumns() + VisiblePosition(col);
}

void TileGridView::SetGameState(game::GameState state) {
    state_ = state;
    // Won or lost inside a press: said now, while the board still has the
    // focus; a win's message or name prompt is about to take it.
    const bool over = state == game::GameState::Won || state == game::GameState::Lost;
    if (over && pressing_) {
        AnnounceChanges();
        pressing_ = false;
    }
}

void TileGridView::FocusCell(int index, FocusArrival arrival) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt tells of the board's own focus as it comes. A focus event for a
    // cell makes Qt's bridge take that focus back from the board first, and
    // a reader that has not yet read the board's focus drops it for the
    // newer word about the same board (Orca 48 does), so the board's name
    // would go unsaid; the cell's focused state alone takes nothing back.
    if (arrival == FocusArrival::Coming) {
        QAccessible::State focused;
        focused.focused = true;
        QAccessibleStateChangeEvent change(this, focused);
        change.setChild(index);
        QAccessible::updateAccessibility(&change);
        return;
    }
#else
    (void)arrival;
#endif
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

void TileGridView::AnnounceSelection(FocusArrival arrival) {
    if (!QAccessible::isActive()) return;
    const int index = CellIndex(grid_.SelectedCol(), grid_.SelectedRow());
    if (index < 0) return;
    // What the last press said belongs to that moment; a later visit to
    // the cell reads it afresh.
    if (auto* cells = dynamic_cast<TileGridAccessible*>(QAccessible::queryAccessibleInterface(this))) {
        cells->DropNote();
    }
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) FocusCell(index, arrival);
}

void TileGridView::SpeakAtSelection(const QString& note, FocusArrival arrival) {
    if (!QAccessible::isActive() || !hasFocus()) return;
    const int index = CellIndex(grid_.SelectedCol(), grid_.SelectedRow());
    auto* cells = dynamic_cast<TileGridAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (index < 0 || cells == nullptr) return;
    cells->Renew(index, note);
    FocusCell(index, arrival);
}

void TileGridView::AnnounceChanges() {
    if (!QAccessible::isActive()) {
        announcer_.Forget();
        return;
    }
    const CellChangeAnnouncer::Changes changes = announcer_.Announce();
    if (changes.newShape) {
        // Every cell a reader held is gone; the focused one comes anew.
        if (hasFocus()) AnnounceSelection();
        return;
    }
    if (!pressing_) return;
    PressOutcome outcome;
    outcome.changedCells = changes.cells;
    outcome.bombsLeftBefore = bombsLeftAtPress_;
    outcome.bombsLeftAfter = bombsLeft_;
    outcome.stateAfter = state_;
    outcome.seconds = seconds_;
    const QString note = PressNote(outcome);
    if (state_ == game::GameState::Won) returnNote_ = note;
    // A press that changed nothing says nothing.
    if (changes.selectedChanged || !note.isEmpty()) SpeakAtSelection(note);
}

void TileGridView::ScheduleAnnouncement() {
    if (!QAccessible::isActive()) {
        // Nobody listens; whatever was announced before is out of date.
        announcer_.Forget();
        return;
    }
    if (announcementDue_) return;
    announcementDue_ = true;
    // A press changes its cells one by one (a clearing hundreds of them);
    // they are announced together once the press is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            announcementDue_ = false;
            AnnounceChanges();
        },
        Qt::QueuedConnection);
}

}  // namespace ui
