#pragma once
// GridView2 on screen: draws the tile layer of one platform::Grid and turns
// mouse presses, selection keys and press keys into the two reports the
// board expects, the selected cell first, then the press. It also tells
// assistive technology what changed and what each press did
// (CellChangeAnnouncer); TileGridAccessible answers its questions. Both
// read the board as a ReadableBoard.
//
// A grid that takes no presses (a game won or lost) stays readable: it
// keeps the keyboard focus, and the selection keys still move over it so
// that the finished board can be reviewed; presses, by mouse or key, do
// nothing. Only under the pause cover is the widget disabled, as there is
// nothing to read or press there.

#include <QWidget>

#include "game/GameState.h"
#include "platform/Grid.h"
#include "ui/accessibility/CellChangeAnnouncer.h"
#include "ui/accessibility/ReadableBoard.h"

namespace ui {

class TileGridView : public QWidget, public ReadableBoard, private platform::GridObserver {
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
    QRect CellRect(int col, int row) const override;

    const platform::Grid& Tiles() const override { return grid_; }

    // The board as assistive technology reads it: its rows and visible
    // columns, or none at all while the pause cover hides it.
    void SetCovered(bool covered);
    bool Covered() const { return covered_; }
    int ReadableRows() const override;
    int ReadableColumns() const override;
    // The readable cell at visible position `pos`, row by row from 0; -1
    // for a cell that cannot be read now.
    int CellIndex(int col, int row) const override;
    QWidget& BoardWidget() override { return *this; }

    // What the counters and the game show, for what the board says after a
    // press or on its status key. A game that has just been won or lost is
    // told at once, before any message of a win takes the focus.
    void SetBombsLeft(int bombsLeft) { bombsLeft_ = bombsLeft; }
    void SetSeconds(int seconds) { seconds_ = seconds; }
    void SetGameState(game::GameState state);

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
    // Reports a press of `button`, then tells what it did.
    void ReportPress(Qt::MouseButton button);
    // The widget is disabled only while the cover hides the board.
    void UpdateEnabled();

    // Accessibility events: the selected cell, and the cells that changed,
    // gathered over one turn of the event loop or told at the end of a
    // press.
    // Whether the board is taking the focus from elsewhere (Coming) or has
    // it already (Held).
    enum class FocusArrival { Held, Coming };
    void AnnounceSelection(FocusArrival arrival = FocusArrival::Held);
    // Tells that the focused board's cell at `index` has the focus.
    void FocusCell(int index, FocusArrival arrival);
    // What the board says as it gets the focus back.
    void AnnounceFocus();
    void ScheduleAnnouncement();
    void AnnounceChanges();
    // Gives the focused selected cell a fresh identity carrying `note` and
    // focuses it anew, which makes a reader say its name and the note.
    void SpeakAtSelection(const QString& note, FocusArrival arrival = FocusArrival::Held);
    // The selection is left outside a smaller board: the nearest cell is
    // chosen and reported, so that the focused board always has one.
    void SelectNearestIfOffBoard();

    platform::Grid& grid_;
    bool covered_ = false;
    bool announcementDue_ = false;
    CellChangeAnnouncer announcer_{*this};

    int bombsLeft_ = 0;
    int seconds_ = 0;
    game::GameState state_ = game::GameState::Waiting;
    // Set while a press is on its way, with the counters it started from.
    bool pressing_ = false;
    int bombsLeftAtPress_ = 0;
    // A win is told at once, but its message or name prompt takes the
    // focus straight away, and a reader may drop what the board said for
    // the newer focus; so it is told again when the focus comes back.
    QString returnNote_;
    bool noteAwaitsReturn_ = false;
};

}  // namespace ui
