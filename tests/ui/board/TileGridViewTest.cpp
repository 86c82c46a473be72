// The tile grid on the offscreen platform: real mouse and key events in,
// the two reports and the drawn pixels out.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Grid.h"
#include "ui/board/ImageList.h"
#include "ui/board/TileGridView.h"

namespace {

using ui::ImageList;
using ui::TileGridView;

// Colours that no picture uses, so a pixel tells which role drew it.
QPalette TestPalette() {
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, QColor(250, 250, 235));
        palette.setColor(group, QPalette::Button, QColor(20, 180, 40));
        palette.setColor(group, QPalette::Highlight, QColor(30, 40, 150));
        palette.setColor(group, QPalette::Dark, QColor(70, 60, 50));
        palette.setColor(group, QPalette::Light, QColor(245, 255, 250));
    }
    // A disabled board must not pick these up.
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0, 255, 0));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0, 0, 255));
    return palette;
}

// Widget point inside cell at visible position `pos`, row `row`.
QPoint InCell(int pos, int row, int dx = 9, int dy = 8) {
    return {TileGridView::kBorder + TileGridView::kCellWidth * pos + dx,
            TileGridView::kBorder + TileGridView::kCellHeight * row + dy};
}

class TileGridViewTest : public ::testing::Test {
protected:
    // A board of `rows` x `cols` in the first columns, as a new game lays it out.
    void Layout(int rows, int cols) {
        grid.RemoveAllRows();
        grid.AppendRows(rows);
        for (int c = 0; c < platform::Grid::kColumnCount; ++c) grid.SetColumnVisible(c, c < cols);
    }

    void SetUp() override {
        Layout(9, 9);
        host.resize(640, 340);
        other = new QPushButton("other", &host);
        other->setGeometry(300, 5, 80, 30);
        view = new TileGridView(grid, &host);
        view->move(8, 48);
        view->setPalette(TestPalette());
        QObject::connect(view, &TileGridView::selectCell, [this](int col, int row) {
            log.push_back("select " + std::to_string(col) + " " + std::to_string(row));
        });
        QObject::connect(view, &TileGridView::mouseDown, [this](Qt::MouseButton button) {
            log.push_back(button == Qt::LeftButton    ? "press left"
                          : button == Qt::RightButton ? "press right"
                                                      : "press middle");
        });
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        other->setFocus();
        QCoreApplication::processEvents();
    }

    // The board one image pixel per logical pixel: grab() as the screen
    // shows it, or, when the screen is scaled (QT_SCALE_FACTOR), rendered
    // at scale 1 so that the same checks apply.
    QImage Grab() {
        QPixmap pixmap = view->grab();
        if (pixmap.devicePixelRatio() == 1.0) {
            return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        }
        QImage image(view->size(), QImage::Format_RGB32);
        view->render(&image);
        return image;
    }

    QRgb Role(QPalette::ColorRole role) const {
        return view->palette().color(QPalette::Active, role).rgb() | 0xff000000u;
    }

    // Every pixel of the cell at visible position `pos` as the drawing rules
    // make it: picture rows 1..17 over columns 0..17, the background strip,
    // the grid lines, the grid line through the transparent pixel, and for
    // the focused current cell the highlight and the inverted dots.
    void ExpectCell(const QImage& image, int pos, int row, int code, bool current = false) {
        SCOPED_TRACE("cell at " + std::to_string(pos) + "," + std::to_string(row) + " code " +
                     std::to_string(code));
        const QImage& picture = ImageList::Tiles().Picture(code);
        const QPoint origin = InCell(pos, row, 0, 0);
        int wrong = 0;
        for (int dy = 0; dy < 17; ++dy) {
            for (int dx = 0; dx < 20; ++dx) {
                QRgb want;
                if (dx == 19 || (dy == 16 && (dx == 0 || dx == 18))) {
                    want = Role(QPalette::Button);
                } else if (dx == 18) {
                    want = Role(current ? QPalette::Highlight : QPalette::Base);
                } else {
                    want = picture.pixel(dx, dy + 1) | 0xff000000u;
                }
                const bool onEdge = dy < 16 && dx < 19 && (dx == 0 || dx == 18 || dy == 0 || dy == 15);
                if (current && onEdge && (dx + dy) % 2 == 0) want ^= 0x00ffffffu;
                const QRgb got = image.pixel(origin.x() + dx, origin.y() + dy);
                if (got != want && wrong++ < 3) {
                    ADD_FAILURE() << "pixel " << dx << "," << dy << " is " << std::hex << got
                                  << " want " << want;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    platform::Grid grid;  // outlives the view
    QWidget host;
    QPushButton* other = nullptr;
    TileGridView* view = nullptr;
    std::vector<std::string> log;
};

// --- input --------------------------------------------------------------

struct PressCase {
    const char* name;
    QPoint at;
    Qt::MouseButton button;
    std::vector<std::string> expected;
    int selCol, selRow;  // the grid's selection afterwards
};

TEST_F(TileGridViewTest, PressReportsSelectionBeforePress) {
    const PressCase cases[] = {
        {"left on a cell", InCell(2, 5), Qt::LeftButton, {"select 2 5", "press left"}, 2, 5},
        {"right on a cell", InCell(7, 1), Qt::RightButton, {"select 7 1", "press right"}, 7, 1},
        {"last pixel of a cell", InCell(0, 0, 19, 16), Qt::LeftButton,
         {"select 0 0", "press left"}, 0, 0},
        {"first pixel of the next", InCell(1, 1, 0, 0), Qt::LeftButton,
         {"select 1 1", "press left"}, 1, 1},
        {"bottom-right cell", InCell(8, 8, 19, 16), Qt::RightButton,
         {"select 8 8", "press right"}, 8, 8},
        {"unchanged selection", InCell(3, 4), Qt::LeftButton, {"select 3 4", "press left"}, 3, 4},
        {"below the last row keeps the row", InCell(6, 10), Qt::LeftButton,
         {"select 6 4", "press left"}, 6, 4},
        {"bottom client row", QPoint(InCell(5, 0).x(), 273), Qt::RightButton,
         {"select 5 4", "press right"}, 5, 4},
        {"right of the last column", InCell(9, 2), Qt::LeftButton, {"press left"}, 3, 4},
        {"right of the last column, right button", InCell(20, 0), Qt::RightButton,
         {"press right"}, 3, 4},
        {"left border", QPoint(0, 30), Qt::LeftButton, {"press left"}, 3, 4},
        {"middle on a cell", InCell(1, 1), Qt::MiddleButton, {"press middle"}, 3, 4},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Select(3, 4);
        log.clear();
        QTest::mousePress(view, c.button, {}, c.at);
        QTest::mouseRelease(view, c.button, {}, c.at);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(grid.SelectedCol(), c.selCol);
        EXPECT_EQ(grid.SelectedRow(), c.selRow);
    }
}

TEST_F(TileGridViewTest, PressBelowTheRowsKeepsARowTheBoardNoLongerHas) {
    grid.Select(2, 15);
    Layout(9, 9);  // the selection survives the new board
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(4, 12));
    EXPECT_EQ(log, (std::vector<std::string>{"select 4 15", "press left"}));
}

TEST_F(TileGridViewTest, HiddenColumnsTakeNoRoomForPresses) {
    Layout(9, 11);
    grid.SetColumnVisible(1, false);
    grid.SetColumnVisible(3, false);
    // Visible slots now hold columns 0, 2, 4, 5, ..., 10.
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(1, 0));
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(2, 0));
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(8, 0));
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(9, 0));  // beyond the last visible
    EXPECT_EQ(log, (std::vector<std::string>{"select 2 0", "press left", "select 4 0",
                                             "press left", "select 10 0", "press left",
                                             "press left"}));
}

TEST_F(TileGridViewTest, EveryButtonFocusesTheBoard) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        other->setFocus();
        ASSERT_TRUE(other->hasFocus());
        QTest::mouseClick(view, button, {}, InCell(20, 10));  // even outside the board
        EXPECT_TRUE(view->hasFocus()) << button;
    }
}

TEST_F(TileGridViewTest, SecondPressOfADoubleClickIsNotReported) {
    QTest::mouseClick(view, Qt::RightButton, {}, InCell(2, 2));
    ASSERT_EQ(log, (std::vector<std::string>{"select 2 2", "press right"}));
    // The double-click event alone, elsewhere and with the focus gone: no
    // selection, no press, no focus.
    other->setFocus();
    QTest::mouseDClick(view, Qt::RightButton, {}, InCell(5, 5));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(grid.SelectedCol(), 2);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(TileGridViewTest, DoubleClickThroughTheWindowSystemReportsOnlyTheFirstPress) {
    // Here Qt itself recognises the double click from two quick presses.
    QWindow* window = host.windowHandle();
    const QPoint at = view->mapTo(&host, InCell(4, 3));
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    EXPECT_EQ(log, (std::vector<std::string>{"select 4 3", "press left"}));
}

struct KeyCase {
    const char* name;
    int fromCol, fromRow;
    Qt::Key key;
    int toCol, toRow;
};

TEST_F(TileGridViewTest, KeysMoveTheSelectionWithinTheBoard) {
    grid.SetColumnVisible(5, false);  // keys step over hidden columns
    // Visible columns: 0..4, 6..8.
    const KeyCase cases[] = {
        {"left", 3, 4, Qt::Key_Left, 2, 4},
        {"right", 3, 4, Qt::Key_Right, 4, 4},
        {"right over a hidden column", 4, 4, Qt::Key_Right, 6, 4},
        {"left over a hidden column", 6, 4, Qt::Key_Left, 4, 4},
        {"up", 3, 4, Qt::Key_Up, 3, 3},
        {"down", 3, 4, Qt::Key_Down, 3, 5},
        {"home", 3, 4, Qt::Key_Home, 0, 4},
        {"end", 3, 4, Qt::Key_End, 8, 4},
        {"page up", 3, 4, Qt::Key_PageUp, 3, 0},
        {"page down", 3, 4, Qt::Key_PageDown, 3, 8},
        {"no wrap left", 0, 2, Qt::Key_Left, 0, 2},
        {"no wrap right", 8, 2, Qt::Key_Right, 8, 2},
        {"no wrap up", 2, 0, Qt::Key_Up, 2, 0},
        {"no wrap down", 2, 8, Qt::Key_Down, 2, 8},
        // First back to the nearest cell (8, 8), then one step.
        {"from outside the board", 20, 15, Qt::Key_Left, 7, 8},
    };
    view->setFocus();
    ASSERT_TRUE(view->hasFocus());
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Select(c.fromCol, c.fromRow);
        log.clear();
        QTest::keyClick(view, c.key);
        EXPECT_EQ(grid.SelectedCol(), c.toCol);
        EXPECT_EQ(grid.SelectedRow(), c.toRow);
        const bool moved = c.toCol != c.fromCol || c.toRow != c.fromRow;
        const std::vector<std::string> reported{"select " + std::to_string(c.toCol) + " " +
                                                std::to_string(c.toRow)};
        EXPECT_EQ(log, moved ? reported : std::vector<std::string>{});
    }
}

struct PressKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> expected;
};

TEST_F(TileGridViewTest, PressKeysTakeTheRoadOfAPressOnTheSelectedCell) {
    // Left and right keys report the selected cell first, even unchanged,
    // then the press; the repeat key, like the middle button, only the press.
    const PressKeyCase cases[] = {
        {"space", Qt::Key_Space, Qt::NoModifier, {"select 3 4", "press left"}},
        {"return", Qt::Key_Return, Qt::NoModifier, {"select 3 4", "press left"}},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, {"select 3 4", "press left"}},
        {"f", Qt::Key_F, Qt::NoModifier, {"select 3 4", "press right"}},
        {"shift f", Qt::Key_F, Qt::ShiftModifier, {"select 3 4", "press right"}},
        {"menu key", Qt::Key_Menu, Qt::NoModifier, {"select 3 4", "press right"}},
        {"shift f10", Qt::Key_F10, Qt::ShiftModifier, {"select 3 4", "press right"}},
        {"r", Qt::Key_R, Qt::NoModifier, {"press middle"}},
        // Keys with other modifiers belong to others.
        {"ctrl space", Qt::Key_Space, Qt::ControlModifier, {}},
        {"alt f", Qt::Key_F, Qt::AltModifier, {}},
        {"ctrl r", Qt::Key_R, Qt::ControlModifier, {}},
        {"f10 alone", Qt::Key_F10, Qt::NoModifier, {}},
        {"shift return", Qt::Key_Return, Qt::ShiftModifier, {}},
    };
    view->setFocus();
    for (const PressKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Select(3, 4);
        log.clear();
        QTest::keyClick(view, c.key, c.modifiers);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(grid.SelectedCol(), 3);
        EXPECT_EQ(grid.SelectedRow(), 4);
    }
}

TEST_F(TileGridViewTest, PressKeyOnASelectionOffTheBoardActsOnTheNearestCell) {
    // After a larger board the selection may lie in a hidden column and a
    // row this board lacks; the key acts where the move keys would start.
    view->setFocus();
    grid.Select(20, 15);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(log, (std::vector<std::string>{"select 8 8", "press left"}));
    EXPECT_EQ(grid.SelectedCol(), 8);
    EXPECT_EQ(grid.SelectedRow(), 8);
}

TEST_F(TileGridViewTest, KeyboardFocusOnASelectionOffTheBoardChoosesTheNearestCell) {
    // So that the focused board always has a cell to read and to show.
    grid.Select(20, 15);
    view->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(log, (std::vector<std::string>{"select 8 8"}));
    EXPECT_EQ(grid.SelectedCol(), 8);
    EXPECT_EQ(grid.SelectedRow(), 8);

    // On the board already, focus moves nothing; nor does a press's focus.
    other->setFocus();
    view->setFocus(Qt::TabFocusReason);
    grid.Select(20, 15);
    other->setFocus();
    QTest::mouseClick(view, Qt::MiddleButton, {}, InCell(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"select 8 8", "press middle"}));
}

TEST_F(TileGridViewTest, HeldPressKeyPressesOnce) {
    view->setFocus();
    grid.Select(1, 2);
    QTest::keyPress(view, Qt::Key_F);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, "f", /*autorep=*/true);
    QApplication::sendEvent(view, &held);
    QApplication::sendEvent(view, &held);
    QTest::keyRelease(view, Qt::Key_F);
    QTest::keyClick(view, Qt::Key_F);  // pressed anew
    EXPECT_EQ(log, (std::vector<std::string>{"select 1 2", "press right", "select 1 2",
                                             "press right"}));
}

TEST_F(TileGridViewTest, PressKeyThatEndsTheGameTakesNoMore) {
    QObject::connect(view, &TileGridView::mouseDown, [this] { grid.SetEnabled(false); });
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Space);
    QTest::keyClick(view, Qt::Key_Space);
    QTest::keyClick(view, Qt::Key_F);
    QTest::keyClick(view, Qt::Key_R);
    EXPECT_EQ(log, (std::vector<std::string>{"select 0 0", "press left"}));
    // The finished board keeps the focus, to be read on.
    EXPECT_TRUE(view->isEnabled());
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(TileGridViewTest, FinishedBoardTakesNoPressesButCanBeLookedOver) {
    grid.SetEnabled(false);  // a game won or lost
    view->setFocus();
    grid.Select(3, 4);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(view, button, {}, InCell(1, 1));
    }
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_F, Qt::Key_R, Qt::Key_Menu}) {
        QTest::keyClick(view, key);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.SelectedCol(), 3);
    EXPECT_EQ(grid.SelectedRow(), 4);

    // The selection keys still move over it, and report where they went.
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(log, (std::vector<std::string>{"select 2 4", "select 2 8"}));
    EXPECT_TRUE(view->hasFocus());

    // A press from elsewhere does not focus it either.
    other->setFocus();
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(1, 1));
    EXPECT_FALSE(view->hasFocus());

    grid.SetEnabled(true);
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(1, 1));
    EXPECT_EQ(log.back(), "press left");
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(TileGridViewTest, CoveredBoardGetsNothing) {
    // Paused: the grid takes no input and the cover hides the board.
    grid.SetEnabled(false);
    view->setFocus();
    view->SetCovered(true);
    EXPECT_FALSE(view->isEnabled());
    EXPECT_FALSE(view->hasFocus());
    grid.Select(3, 4);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(view, button, {}, InCell(1, 1));
    }
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Space);
    QTest::keyClick(view, Qt::Key_F);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.SelectedCol(), 3);

    grid.SetEnabled(true);
    view->SetCovered(false);
    EXPECT_TRUE(view->isEnabled());
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"select 1 1", "press left"}));
}

TEST_F(TileGridViewTest, BoardFinishedByItsOwnPressTakesNoMore) {
    // A losing press ends the game from inside the report.
    QObject::connect(view, &TileGridView::mouseDown, [this] { grid.SetEnabled(false); });
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(1, 1));
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(2, 2));
    QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, view->mapTo(&host, InCell(2, 2)));
    EXPECT_EQ(log, (std::vector<std::string>{"select 1 1", "press left"}));
}

// --- repainting ---------------------------------------------------------

// Collects the regions of the paint events a widget receives.
class PaintLog : public QObject {
public:
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

TEST_F(TileGridViewTest, RepaintsOnlyReportedCellsAfterTheHandler) {
    QTest::qWait(0);
    PaintLog paints;
    view->installEventFilter(&paints);
    std::size_t paintsDuringPress = 99;
    QObject::connect(view, &TileGridView::mouseDown, [&] {
        grid.SetCellValue(1, 1, 1);
        grid.SetCellValue(2, 1, 2);
        grid.SetCellValue(7, 6, 3);
        paintsDuringPress = paints.regions.size();
    });
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(1, 1));
    EXPECT_EQ(paintsDuringPress, 0u);
    QCoreApplication::processEvents();

    QRegion painted;
    for (const QRegion& r : paints.regions) painted += r;
    // Selecting (1,1) repaints its old and new cell; the focus repaints it too.
    const QRegion expected = QRegion(view->CellRect(1, 1)) + view->CellRect(2, 1) +
                             view->CellRect(7, 6) + view->CellRect(3, 4) + view->CellRect(0, 0);
    EXPECT_TRUE((painted - expected).isEmpty()) << "painted beyond the reported cells";
    EXPECT_TRUE((QRegion(view->CellRect(7, 6)) - painted).isEmpty());
}

TEST_F(TileGridViewTest, CellRectFollowsVisibleColumns) {
    EXPECT_EQ(view->CellRect(0, 0), QRect(1, 1, 20, 17));
    EXPECT_EQ(view->CellRect(8, 8), QRect(161, 137, 20, 17));
    grid.SetColumnVisible(2, false);
    EXPECT_EQ(view->CellRect(3, 1), QRect(41, 18, 20, 17));
    EXPECT_TRUE(view->CellRect(2, 1).isEmpty());
}

// --- drawing ------------------------------------------------------------

TEST_F(TileGridViewTest, OuterGeometryAndSunkenBorder) {
    EXPECT_EQ(view->size(), QSize(602, 275));
    EXPECT_EQ(view->mapTo(&host, InCell(0, 0, 0, 0)), QPoint(9, 49));
    const QImage image = Grab();
    const QRgb dark = Role(QPalette::Dark);
    const QRgb light = Role(QPalette::Light);
    for (int x : {0, 300, 600}) EXPECT_EQ(image.pixel(x, 0), dark) << x;
    for (int y : {0, 100, 273}) EXPECT_EQ(image.pixel(0, y), dark) << y;
    for (int x : {1, 300, 601}) EXPECT_EQ(image.pixel(x, 274), light) << x;
    for (int y : {1, 100, 274}) EXPECT_EQ(image.pixel(601, y), light) << y;
}

TEST_F(TileGridViewTest, CoveredTileShowsItsEdgesAsThePlayerSeesThem) {
    const QImage image = Grab();
    const QPoint o = InCell(3, 2, 0, 0);
    // Picture row 0 is clipped away: the top edge is the single lighter row.
    for (int dx = 2; dx <= 15; ++dx) {
        EXPECT_EQ(image.pixel(o.x() + dx, o.y()), qRgb(208, 208, 208)) << dx;
        EXPECT_EQ(image.pixel(o.x() + dx, o.y() + 15), qRgb(136, 136, 136)) << dx;
        EXPECT_EQ(image.pixel(o.x() + dx, o.y() + 16), qRgb(49, 49, 49)) << dx;
    }
    // The transparent pixel shows the grid line beneath it.
    EXPECT_EQ(image.pixel(o.x(), o.y() + 16), Role(QPalette::Button));
    // Row neighbours: one background pixel, one grid-line pixel, then the next tile.
    EXPECT_EQ(image.pixel(o.x() + 18, o.y() + 8), Role(QPalette::Base));
    EXPECT_EQ(image.pixel(o.x() + 19, o.y() + 8), Role(QPalette::Button));
    EXPECT_EQ(image.pixel(o.x() + 20, o.y() + 8), qRgb(207, 207, 207));
    // Column neighbours touch: dark bottom row, then the next tile's top edge.
    EXPECT_EQ(image.pixel(o.x() + 8, o.y() + 17), qRgb(208, 208, 208));
}

TEST_F(TileGridViewTest, EveryCodeDrawsItsOwnPicture) {
    // The check below only tells codes apart if their pictures differ.
    for (int a = 0; a < ImageList::kPictureCount; ++a) {
        for (int b = a + 1; b < ImageList::kPictureCount; ++b) {
            const QImage& pa = ImageList::Tiles().Picture(a);
            const QImage& pb = ImageList::Tiles().Picture(b);
            EXPECT_NE(pa.copy(0, 1, 18, 17), pb.copy(0, 1, 18, 17)) << a << " vs " << b;
        }
    }
    Layout(2, 14);
    for (int code = 0; code < ImageList::kPictureCount; ++code) {
        grid.SetCellValue(code, 0, code);
        grid.SetCellValue(13 - code, 1, code);
    }
    const QImage image = Grab();
    for (int code = 0; code < ImageList::kPictureCount; ++code) {
        ExpectCell(image, code, 0, code);
        ExpectCell(image, 13 - code, 1, code);
    }
}

TEST_F(TileGridViewTest, HiddenColumnsTakeNoRoomOnScreen) {
    Layout(3, 6);
    grid.SetColumnVisible(1, false);
    grid.SetColumnVisible(4, false);
    for (int col = 0; col < 6; ++col) grid.SetCellValue(col, 2, col + 2);
    const QImage image = Grab();
    const int shown[] = {0, 2, 3, 5};
    for (int pos = 0; pos < 4; ++pos) ExpectCell(image, pos, 2, shown[pos] + 2);
    EXPECT_EQ(image.pixel(InCell(4, 2)), Role(QPalette::Base));
}

TEST_F(TileGridViewTest, AreaBeyondASmallBoardShowsTheWindowColour) {
    const QImage image = Grab();
    const QRgb base = Role(QPalette::Base);
    int wrong = 0;
    for (int y = 1; y <= 273; ++y) {
        for (int x = 1; x <= 600; ++x) {
            const bool board = x <= 9 * 20 && y <= 9 * 17;
            if (!board && image.pixel(x, y) != base) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    ExpectCell(image, 8, 8, 0);
}

TEST_F(TileGridViewTest, FullBoardFillsTheGridArea) {
    Layout(16, 30);
    const QImage image = Grab();
    ExpectCell(image, 29, 15, 0);
    ExpectCell(image, 0, 15, 0);
    // 16 rows take 272 of the 273 client rows; the last row is background.
    EXPECT_EQ(image.pixel(300, 273), Role(QPalette::Base));
}

TEST_F(TileGridViewTest, FocusedCurrentCellShowsHighlightAndDots) {
    grid.SetCellValue(4, 3, 3);
    QTest::mouseClick(view, Qt::LeftButton, {}, InCell(4, 3));
    ASSERT_TRUE(view->hasFocus());
    QImage image = Grab();
    ExpectCell(image, 4, 3, 3, true);
    ExpectCell(image, 5, 3, 0);  // only the current cell

    QTest::keyClick(view, Qt::Key_Right);
    image = Grab();
    ExpectCell(image, 4, 3, 3);
    ExpectCell(image, 5, 3, 0, true);

    other->setFocus();
    image = Grab();
    ExpectCell(image, 5, 3, 0);
}

TEST_F(TileGridViewTest, DisabledBoardLooksTheSame) {
    grid.SetCellValue(2, 2, 12);
    grid.SetCellValue(3, 2, 13);
    const QImage enabled = Grab();
    // A finished game's board, and the board of a disabled window.
    grid.SetEnabled(false);
    EXPECT_EQ(Grab(), enabled);
    view->setEnabled(false);
    ASSERT_FALSE(view->isEnabled());
    EXPECT_EQ(Grab(), enabled);
}

TEST_F(TileGridViewTest, DoubleScaleDrawsSharpTiles) {
    Layout(2, 14);
    for (int code = 0; code < ImageList::kPictureCount; ++code) grid.SetCellValue(code, 0, code);
    const QImage single = Grab();
    QImage twice(view->size() * 2, QImage::Format_RGB32);
    twice.setDevicePixelRatio(2);
    twice.fill(Qt::black);
    view->render(&twice);
    // Every logical pixel becomes a 2 x 2 block of exactly its colour: no
    // blending, so no colour that the single-scale board lacks.
    int wrong = 0;
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
            if (twice.pixel(x, y) != single.pixel(x / 2, y / 2) && wrong++ < 3) {
                ADD_FAILURE() << "device pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
