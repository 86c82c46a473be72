// The About window on a real main window: one window however often it is
// asked for, brought to the front, placed once, and its labels as laid out.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/ui/MainWindowFixture.h"
#include "ui/board/TileGridView.h"
#include "ui/widgets/CreditLine.h"
#include "ui/widgets/Panel.h"

namespace {

using testing_ui::MainWindowFixture;

// Opens the About window through the main window's menu command and checks form4 from the outside:
// its activation, position, labels and drawn pixels. WindowsTitledAbout counts hidden windows as
// well as visible ones, so a second instance would be noticed even if it never came up. Tests that
// depend on activation or painting wait for the window system first, because both happen some time
// after the call that asks for them.
class AboutTest : public MainWindowFixture {
protected:
    static int WindowsTitledAbout() {
        const auto all = QApplication::topLevelWidgets();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](const QWidget* w) {
            return w->windowTitle() == "About";
        }));
    }
};

TEST_F(AboutTest, AskedForTwiceLeavesOneWindowBroughtToTheFront) {
    form1.About1->trigger();
    ASSERT_TRUE(form4.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form4));

    // Takes the activation away from About, so that getting it back below must be the work of the
    // second command.
    form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    form1.About1->trigger();

    EXPECT_TRUE(QTest::qWaitForWindowActive(&form4));
    EXPECT_EQ(WindowsTitledAbout(), 1);
    EXPECT_TRUE(form4.isVisible());
}

TEST_F(AboutTest, TheMainWindowAndItsClockGoOnWhileItIsOpen) {
    form1.Novice1->trigger();
    // A right press gets the clock going without the risk of uncovering a bomb and ending the
    // game.
    QTest::mouseClick(form1.GridView2, Qt::RightButton, {}, form1.GridView2->CellRect(0, 0).center());
    ASSERT_TRUE(form1.ClockOn());
    form1.About1->trigger();
    // A modal About window would block the main window; this one must leave it usable.
    EXPECT_TRUE(form1.isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form1.Board().ElapsedSeconds >= 1; }, 5000));
    // Compared with the board's own count, not with "1", because more than one tick may have
    // passed during the wait.
    EXPECT_EQ(form1.Panel2->text(), QString::number(form1.Board().ElapsedSeconds));
    // A press on the board still acts.
    QTest::mouseClick(form1.GridView2, Qt::RightButton, {}, form1.GridView2->CellRect(1, 0).center());
    EXPECT_EQ(form1.Panel1->text(), "8");
}

TEST_F(AboutTest, FirstShownCentredThenWhereTheUserMovedIt) {
    form1.move(120, 90);
    // Lets pending window events run, so that the frame read next is the one after the move.
    QTest::qWait(0);
    const QRect main = form1.frameGeometry();
    form1.About1->trigger();
    const QSize own = form4.frameGeometry().size();
    // Both sizes include the frame, and the halves round down: a main frame 400 wide at left 120
    // and an own frame 221 wide give 120 + 179 / 2 = 209.
    EXPECT_EQ(form4.frameGeometry().topLeft(),
              QPoint(main.left() + (main.width() - own.width()) / 2,
                     main.top() + (main.height() - own.height()) / 2));

    form4.move(40, 25);
    form4.close();  // the close box only hides it
    EXPECT_FALSE(form4.isVisible());
    // Moves the main window elsewhere, so that centring again would give a position other than
    // 40,25.
    form1.move(400, 300);
    form1.About1->trigger();
    EXPECT_TRUE(form4.isVisible());
    EXPECT_EQ(form4.pos(), QPoint(40, 25));
    EXPECT_EQ(WindowsTitledAbout(), 1);
}

TEST_F(AboutTest, FrameAndSize) {
    EXPECT_EQ(form4.windowTitle(), "About");
    EXPECT_EQ(form4.size(), QSize(221, 114));
    const Qt::WindowFlags flags = form4.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    // The title bar offers closing but neither minimizing nor maximizing.
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(AboutTest, LabelsAtTheirPlacesWithTheirFonts) {
    struct Row {
        const char* name;
        QWidget* label;
        QRect geometry;
        int pixelSize;
        bool bold;
    };
    // Geometries are x, y, width and height inside the window. Label2 to Label4 follow each other
    // every 16 pixels, and Label5 leaves one such step empty.
    const std::vector<Row> rows = {
        {"Label1", form4.Label1, {8, 8, 201, 16}, 13, true},
        {"Label2", form4.Label2, {8, 32, 199, 13}, 11, false},
        {"Label3", form4.Label3, {8, 48, 199, 13}, 11, false},
        {"Label4", form4.Label4, {8, 64, 201, 13}, 11, false},
        {"Label5", form4.Label5, {8, 96, 201, 13}, 11, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.label->geometry(), row.geometry);
        EXPECT_EQ(row.label->font().pixelSize(), row.pixelSize);
        EXPECT_EQ(row.label->font().bold(), row.bold);
        EXPECT_EQ(row.label->font().family(), form4.font().family());
    }
    EXPECT_EQ(form4.Label1->text(), "Tarnhollow");
    // The mask drops the vertical alignment bits, which would otherwise spoil the comparison.
    EXPECT_EQ(form4.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(form4.Label5->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The centred lines show whole.
    for (const QLabel* label : {form4.Label1, form4.Label5}) {
        // A QLabel cuts off text that is too long for it without any sign in text(), so the font's
        // measure is held against the label's size.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->height()) << label->text().toStdString();
    }
}

// Which columns of `area` in `image` hold ink: pixels far from `background`.
std::vector<bool> InkColumns(const QImage& image, const QRect& area, const QColor& background) {
    // Index 0 is the left column of the area, not of the image.
    std::vector<bool> ink(area.width(), false);
    for (int x = 0; x < area.width(); ++x) {
        for (int y = 0; y < area.height(); ++y) {
            const QColor c = image.pixelColor(area.left() + x, area.top() + y);
            const int distance = std::abs(c.red() - background.red()) +
                                 std::abs(c.green() - background.green()) +
                                 std::abs(c.blue() - background.blue());
            // The limit leaves out faint edge smoothing: on a background of 240,240,240 a pixel of
            // 210,210,210 is 90 away and does not count, while black is 720 away.
            if (distance > 120) ink[x] = true;
        }
    }
    return ink;
}

TEST_F(AboutTest, CreditLinesPutTheRoleLeftAndTheNameRight) {
    form1.About1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form4));
    const QImage image = form4.grab().toImage();
    const QColor background = form4.palette().color(QPalette::Button);

    for (ui::CreditLine* line : {form4.Label2, form4.Label3, form4.Label4}) {
        SCOPED_TRACE(line->Role().toStdString() + " / " + line->Name().toStdString());
        // An empty text has width 0, and the position checks below would then say nothing about
        // it.
        ASSERT_FALSE(line->Role().isEmpty());
        ASSERT_FALSE(line->Name().isEmpty());
        const QFontMetrics metrics = line->fontMetrics();
        const int roleEnd = metrics.horizontalAdvance(line->Role());
        const int nameStart = line->width() - metrics.horizontalAdvance(line->Name());
        // Room between the two, so they never run into each other.
        ASSERT_GE(nameStart - roleEnd, 6);

        // The line's geometry is relative to form4, as is the grabbed image, so it needs no
        // conversion.
        const std::vector<bool> ink = InkColumns(image, line->geometry(), background);
        const auto first = std::find(ink.begin(), ink.end(), true) - ink.begin();
        // Turns the reverse search into a forward index: with 10 columns and the last ink in
        // column 7 this is 8 - 1 = 7. A line without ink gives -1 here and its full width for
        // first, and so fails both checks.
        const auto last = ink.rend() - std::find(ink.rbegin(), ink.rend(), true) - 1;
        EXPECT_LE(first, 2) << "the role starts at the left end";
        EXPECT_GE(last, line->width() - 3) << "the name ends at the right end";
        // Nothing drawn in the gap between the role and the name.
        for (int x = roleEnd + 1; x < nameStart - 1; ++x) {
            EXPECT_FALSE(ink[x]) << "ink at column " << x;
        }
    }
}

}  // namespace
