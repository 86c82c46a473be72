// What the main window shows, read from its rendered pixels: where the board
// starts, the colours of the two counters and the pause cover.
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "game/CellCodes.h"
#include "platform/store/TRegistry.h"
#include "tests/ui/PrivateStore.h"
#include "ui/board/ImageList.h"
#include "ui/board/TileGridView.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/Unit1.h"

namespace {

using ui::ImageList;
using ui::TForm1;

QRgb Opaque(QRgb colour) { return colour | 0xff000000u; }

// How far a smoothed text pixel may stray from its colour between machines.
constexpr int kTextTolerance = 24;

class MainWindowPixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->FormCreate();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The focused board marks its current cell; these tests look at
        // tiles without that mark.
        form->Button1->setFocus();
    }

    void TearDown() override {
        form.reset();
    }

    // The whole window, menu bar included, as it is drawn.
    QImage Grab() {
        const QPixmap pixmap = form->grab();
        EXPECT_EQ(pixmap.devicePixelRatio(), 1.0);
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The client area starts below the menu bar.
    QPoint ClientOrigin() { return form->centralWidget()->mapTo(form.get(), QPoint(0, 0)); }

    QRgb ClientPixel(const QImage& window, QPoint client) {
        return Opaque(window.pixel(ClientOrigin() + client));
    }

    QImage ClientPart(const QImage& window, const QRect& client) {
        return window.copy(client.translated(ClientOrigin()));
    }

    QRgb GridRole(QPalette::ColorRole role) {
        return Opaque(form->GridView2->palette().color(QPalette::Active, role).rgb());
    }

    // Mismatches between the window and a covered tile whose picture's top
    // row is cut off, placed at `client`: picture rows 1 to 17, with the
    // grid line showing through the transparent bottom-left pixel. The first
    // few are reported as failures unless `quiet`.
    int CoveredTileMismatches(const QImage& window, QPoint client, bool quiet = false) {
        const QImage& picture = ImageList::Tiles().Picture(game::TileCovered);
        int wrong = 0;
        for (int dy = 0; dy < 17; ++dy) {
            for (int dx = 0; dx < 18; ++dx) {
                const QRgb want = dy == 16 && dx == 0 ? GridRole(QPalette::Button)
                                                      : Opaque(picture.pixel(dx, dy + 1));
                const QRgb got = ClientPixel(window, client + QPoint(dx, dy));
                if (got != want && wrong++ < 3 && !quiet) {
                    ADD_FAILURE() << "tile pixel " << dx << "," << dy << " is " << std::hex << got
                                  << " want " << want;
                }
            }
        }
        return wrong;
    }

    // Pixels of `colour`, or within `tolerance` steps of it in every channel.
    static int Count(const QImage& image, QRgb colour, int tolerance = 0) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                n += std::abs(qRed(c) - qRed(colour)) <= tolerance &&
                     std::abs(qGreen(c) - qGreen(colour)) <= tolerance &&
                     std::abs(qBlue(c) - qBlue(colour)) <= tolerance;
            }
        }
        return n;
    }

    testing_ui::PrivateStore store;  // declared before the window it outlives
    std::unique_ptr<TForm1> form;
};

TEST_F(MainWindowPixelTest, BoardStartsAtClientPoint9_49) {
    const QImage window = Grab();
    EXPECT_EQ(ClientOrigin().y(), form->height() - TForm1::kClientHeight);
    EXPECT_EQ(CoveredTileMismatches(window, {9, 49}), 0);
    // The next tile across stands 20 pixels on, the next one down 17.
    EXPECT_EQ(CoveredTileMismatches(window, {29, 49}), 0);
    EXPECT_EQ(CoveredTileMismatches(window, {9, 66}), 0);
}

TEST_F(MainWindowPixelTest, SmallBoardSitsTopLeftInTheWindowColour) {
    form->Novice1->trigger();
    const QImage window = Grab();
    EXPECT_EQ(CoveredTileMismatches(window, {9, 49}), 0);
    EXPECT_EQ(CoveredTileMismatches(window, {9 + 8 * 20, 49 + 8 * 17}), 0);
    // Right of the ninth column and below the ninth row: the bare grid area.
    const QRgb background = GridRole(QPalette::Base);
    const int right = 9 + 9 * 20;
    const int below = 49 + 9 * 17;
    EXPECT_EQ(Count(ClientPart(window, QRect(right, 49, 609 - right, 273)), background),
              (609 - right) * 273);
    EXPECT_EQ(Count(ClientPart(window, QRect(9, below, 600, 322 - below)), background),
              600 * (322 - below));
}

TEST_F(MainWindowPixelTest, CountersAreRedAndBlue) {
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    // A disabled window (while the custom game dialog is open) keeps them.
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "window enabled" : "window disabled");
        form->setEnabled(enabled);
        const QImage window = Grab();
        const QImage bombsLeft = ClientPart(window, form->Panel1->geometry());
        const QImage seconds = ClientPart(window, form->Panel2->geometry());
        // Digits are smoothed and their fonts differ between machines:
        // colours are matched within a tolerance.
        EXPECT_GT(Count(bombsLeft, red, kTextTolerance), 10);
        EXPECT_EQ(Count(bombsLeft, blue, kTextTolerance), 0);
        EXPECT_GT(Count(seconds, blue, kTextTolerance), 10);
        EXPECT_EQ(Count(seconds, red, kTextTolerance), 0);
    }
}

TEST_F(MainWindowPixelTest, PauseCoverHidesTheBoard) {
    const QRect board(8, 48, 602, 275);
    QTest::mouseClick(form->GridView2, Qt::RightButton, {},
                      form->GridView2->CellRect(5, 5).center());
    form->Button1->setFocus();  // pausing takes the focus off the board anyway
    const QImage playing = ClientPart(Grab(), board);

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    const QImage window = Grab();
    const QImage covered = ClientPart(window, board);
    // Exactly the cover's own picture over the board's whole area: nothing of
    // the board shows through or beside it.
    const QImage cover = form->Panel3->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(covered == cover);
    EXPECT_FALSE(covered == playing);
    const QRgb text = Opaque(form->Panel3->palette().color(QPalette::WindowText).rgb());
    EXPECT_GT(Count(covered, text, kTextTolerance), 10) << "no caption on the cover";
    EXPECT_GT(CoveredTileMismatches(window, {9, 49}, true), 0);

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_TRUE(ClientPart(Grab(), board) == playing);
}

}  // namespace
