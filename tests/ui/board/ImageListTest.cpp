// The fourteen tile pictures: size, mask, the two faces' bevels, and where
// and in which colour each symbol sits.
#include "ui/board/ImageList.h"

#include "game/CellCodes.h"

#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using ui::ImageList;

// The bevel, mirror and centre checks below spell out 2, 15, 16 and 17 as plain numbers, so a
// different size means changing those along with this value.
constexpr int kSize = 18;

// Returns a reference, not a copy, because the fallback test compares the addresses of two
// results.
const QImage& Picture(int code) { return ImageList::Tiles().Picture(code); }

// qRgb sets the alpha to 255, so comparing a pixel with this value also requires the pixel to be
// opaque.
QRgb Grey(int level) { return qRgb(level, level, level); }

// The pixels of `code` that differ from its bare face (picture 0 or 1).
std::vector<QPoint> SymbolPixels(int code, int faceCode) {
    std::vector<QPoint> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The whole value is compared, alpha included. `faceCode` has to be the face the
            // symbol really sits on: with the other one, the differing bevels would be listed as
            // symbol pixels too.
            if (Picture(code).pixel(x, y) != Picture(faceCode).pixel(x, y)) pixels.push_back({x, y});
        }
    }
    return pixels;
}

// The box starts out null, and uniting a null rectangle with another gives the other one, so the
// first pixel sets it. Pixels (3,5) and (6,4) give left 3, top 4, right 6, bottom 5, with the
// edges inclusive. An empty list leaves the box null.
QRect Bounds(const std::vector<QPoint>& pixels) {
    QRect box;
    for (const QPoint& p : pixels) box |= QRect(p, QSize(1, 1));
    return box;
}

TEST(ImageList, EveryPictureIs18SquareWithOnlyTheBottomLeftPixelTransparent) {
    for (int code = 0; code < game::TileCodeCount; ++code) {
        SCOPED_TRACE(code);
        const QImage& image = Picture(code);
        ASSERT_EQ(image.size(), QSize(kSize, kSize));
        // Without an alpha channel each pixel would read as opaque, so this is settled before the
        // single pixels are judged.
        ASSERT_TRUE(image.hasAlphaChannel());
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (x == 0 && y == kSize - 1) {
                    EXPECT_EQ(alpha, 0);
                } else {
                    EXPECT_EQ(alpha, 255) << "at " << x << "," << y;
                }
            }
        }
        // The grid widget draws the pixmap: it must carry the same picture.
        EXPECT_EQ(ImageList::Tiles().Pixmap(code).toImage().convertToFormat(QImage::Format_ARGB32),
                  image);
    }
}

TEST(ImageList, CodesOutsideTheSetFallBackToTheCoveredTile) {
    for (const int code : {-1, game::TileCodeCount, 255}) {
        // Comparing addresses shows that the very same stored picture comes back, not merely an
        // equal one. TileCodeCount is the first code past the end.
        EXPECT_EQ(&Picture(code), &Picture(game::TileCovered)) << code;
        EXPECT_EQ(&ImageList::Tiles().Pixmap(code), &ImageList::Tiles().Pixmap(game::TileCovered));
    }
}

// The grey levels of the bevel: two rows at the top, two columns at the
// left, two columns at the right, two rows at the bottom, outermost first.
struct Bevel {
    int top[2], left[2], right[2], bottom[2];
    // Each of these two corners is a 2 x 2 block of a single grey, where the bands of two sides
    // meet.
    int topLeftCorner, bottomRightCorner;
};

constexpr Bevel kRaised{{225, 208}, {207, 200}, {90, 158}, {49, 136}, 229, 49};
// The raised bevel with opposite sides exchanged: its bottom {49, 136} becomes the top here, its
// right {90, 158} the left, and the two corner greys change places.
constexpr Bevel kSunken{{49, 136}, {90, 158}, {207, 200}, {225, 208}, 49, 229};

void ExpectBevel(const QImage& image, const Bevel& bevel) {
    // Starts at 2 and stops at 15 because the bands cross in the outer two pixels of each end. The
    // bottom-left crossing also holds the transparent pixel.
    for (int i = 2; i <= 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(image.pixel(i, 0), Grey(bevel.top[0]));
        EXPECT_EQ(image.pixel(i, 1), Grey(bevel.top[1]));
        // Index 0 is the outermost line, so on the bottom and right sides it belongs to 17 and
        // index 1 to 16.
        EXPECT_EQ(image.pixel(i, 17), Grey(bevel.bottom[0]));
        EXPECT_EQ(image.pixel(i, 16), Grey(bevel.bottom[1]));
        EXPECT_EQ(image.pixel(0, i), Grey(bevel.left[0]));
        EXPECT_EQ(image.pixel(1, i), Grey(bevel.left[1]));
        EXPECT_EQ(image.pixel(17, i), Grey(bevel.right[0]));
        EXPECT_EQ(image.pixel(16, i), Grey(bevel.right[1]));
    }
    for (const int y : {0, 1}) {
        for (const int x : {0, 1}) {
            EXPECT_EQ(image.pixel(x, y), Grey(bevel.topLeftCorner)) << x << "," << y;
            EXPECT_EQ(image.pixel(16 + x, 16 + y), Grey(bevel.bottomRightCorner)) << x << "," << y;
        }
    }
}

TEST(ImageList, BareFacesHaveTheirBevelsAroundAFlatGreyFace) {
    ExpectBevel(Picture(game::TileCovered), kRaised);
    ExpectBevel(Picture(game::TileOpen), kSunken);
    for (const int code : {game::TileCovered, game::TileOpen}) {
        for (int y = 2; y <= 15; ++y) {
            for (int x = 2; x <= 15; ++x) {
                ASSERT_EQ(Picture(code).pixel(x, y), Grey(192)) << code << " at " << x << "," << y;
            }
        }
    }
}

TEST(ImageList, EachCodeSitsOnItsFaceAndTheSymbolLeavesTheBevelAlone) {
    // Indexed by tile code: 0, 11, 12 and 13 are raised, the others sunken. Renumbering the codes
    // means reordering this table.
    const bool raised[game::TileCodeCount] = {true,  false, false, false, false, false, false,
                                              false, false, false, false, true,  true,  true};
    for (int code = 0; code < game::TileCodeCount; ++code) {
        SCOPED_TRACE(code);
        ExpectBevel(Picture(code), raised[code] ? kRaised : kSunken);
    }
}

TEST(ImageList, EveryPictureDiffersFromEveryOther) {
    for (int a = 0; a < game::TileCodeCount; ++a) {
        // Starting after `a` takes each pair once and never compares a picture with itself.
        for (int b = a + 1; b < game::TileCodeCount; ++b) {
            EXPECT_NE(Picture(a), Picture(b)) << a << " and " << b;
        }
    }
}

// Single-colour symbols: every changed pixel has exactly the symbol's colour
// and the changed pixels span exactly the stated rows, inside the stated
// columns.
struct FlatSymbol {
    int code;
    int faceCode;
    QRgb colour;
    int firstRow, lastRow;
    int minColumn, maxColumn;
    // The width is limited separately from the columns. Columns 6 to 14 are nine wide, but a digit
    // may span only 5 to 7 of them, so one on columns 7 to 12, six wide, passes.
    int minWidth, maxWidth;
};

const FlatSymbol kFlatSymbols[] = {
    {game::TileDigit1, game::TileOpen, qRgb(246, 255, 0), 3, 12, 6, 14, 5, 7},
    {game::TileDigit2, game::TileOpen, qRgb(54, 205, 18), 3, 12, 6, 14, 5, 7},
    {game::TileDigit3, game::TileOpen, qRgb(0, 198, 255), 3, 12, 6, 14, 5, 7},
    {game::TileDigit4, game::TileOpen, qRgb(0, 12, 255), 3, 12, 6, 14, 5, 7},
    {game::TileDigit5, game::TileOpen, qRgb(255, 0, 246), 3, 12, 6, 14, 5, 7},
    {game::TileDigit6, game::TileOpen, qRgb(101, 41, 41), 3, 12, 6, 14, 5, 7},
    {game::TileDigit7, game::TileOpen, qRgb(255, 0, 0), 3, 11, 6, 14, 5, 7},
    {game::TileDigit8, game::TileOpen, qRgb(175, 8, 8), 3, 12, 6, 14, 5, 7},
    {game::TileFlag, game::TileCovered, qRgb(0, 0, 0), 3, 12, 9, 11, 1, 3},
    {game::TileQuestion, game::TileCovered, qRgb(0, 0, 0), 3, 12, 8, 13, 1, 6},
};

TEST(ImageList, FlatSymbolsKeepToTheirRowsColumnsAndColour) {
    for (const FlatSymbol& s : kFlatSymbols) {
        SCOPED_TRACE(s.code);
        const std::vector<QPoint> pixels = SymbolPixels(s.code, s.faceCode);
        // With no pixels the colour loop would pass without checking anything, and the box would
        // be null.
        ASSERT_FALSE(pixels.empty());
        for (const QPoint& p : pixels) {
            EXPECT_EQ(Picture(s.code).pixel(p), s.colour) << "at " << p.x() << "," << p.y();
        }
        const QRect box = Bounds(pixels);
        EXPECT_EQ(box.top(), s.firstRow);
        EXPECT_EQ(box.bottom(), s.lastRow);
        EXPECT_GE(box.left(), s.minColumn);
        EXPECT_LE(box.right(), s.maxColumn);
        EXPECT_GE(box.width(), s.minWidth);
        EXPECT_LE(box.width(), s.maxWidth);
    }
}

TEST(ImageList, DigitsSitRightOfTheTileCentre) {
    // Relies on the digit codes being consecutive from TileDigit1 to TileDigit8.
    for (int code = game::TileDigit1; code <= game::TileDigit8; ++code) {
        const QRect box = Bounds(SymbolPixels(code, game::TileOpen));
        // The 18-pixel picture's centre lies between columns 8 and 9.
        EXPECT_GT(box.left() + box.right(), 17) << code;
    }
}

// The row-by-row spans of a mark's pixels within rows 3 to 12.
std::vector<std::pair<int, int>> RowSpans(int code) {
    // One entry per picture row, so a row number is the index; {-1, -1} marks a row without symbol
    // pixels.
    std::vector<std::pair<int, int>> spans(kSize, {-1, -1});
    for (const QPoint& p : SymbolPixels(code, game::TileCovered)) {
        auto& [first, last] = spans[p.y()];
        // The test for -1 is needed because std::min would keep the -1 for good, while std::max
        // below replaces it by itself. Pixels at 9 and then 11 turn (-1, -1) into (9, 9) and then
        // (9, 11).
        first = first < 0 ? p.x() : std::min(first, p.x());
        last = std::max(last, p.x());
    }
    return spans;
}

TEST(ImageList, MarksAreAStrokeOverAOnePixelDotWithAGapBetween) {
    struct Mark {
        int code;
        int maxStrokeWidth;
    };
    for (const Mark& mark : {Mark{game::TileFlag, 3}, Mark{game::TileQuestion, 6}}) {
        SCOPED_TRACE(mark.code);
        const auto spans = RowSpans(mark.code);
        for (int y = 3; y <= 8; ++y) {
            // Must come before the width check: an empty row has the width -1 - (-1) + 1 = 1 and
            // would pass it.
            ASSERT_GE(spans[y].first, 0) << "row " << y << " of the stroke is empty";
            // A span runs from the first to the last pixel of the row, so any gap between them
            // counts towards the width.
            EXPECT_LE(spans[y].second - spans[y].first + 1, mark.maxStrokeWidth) << "row " << y;
        }
        EXPECT_EQ(spans[9].first, -1);
        EXPECT_EQ(spans[10].first, -1);
        for (const int y : {11, 12}) {
            EXPECT_EQ(spans[y].first, spans[y].second) << "row " << y;
            EXPECT_EQ(spans[y].first, spans[11].first) << "the dot is one column";
        }
    }
}

TEST(ImageList, TheExclamationStrokeLeansRight) {
    const auto spans = RowSpans(game::TileFlag);
    // The stroke's left edge is further right in its top row, 3, than in its bottom row, 8.
    EXPECT_GT(spans[3].first, spans[8].first);
}

// Bombs: a disc over columns and rows 3 to 14, solid inside, its rim a blend
// of the symbol colour with the face.
struct Bomb {
    int code;
    int faceCode;
    QRgb colour;
};

// Takes its limits in either order, since a blend can rise or fall: from the grey face to the red
// bomb, red goes from 192 up to 210 and green from 192 down to 12.
bool Between(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }

TEST(ImageList, BombsAreDiscsWhoseRimBlendsIntoTheFace) {
    for (const Bomb& bomb : {Bomb{game::TileBombFlagged, game::TileOpen, qRgb(0, 0, 0)},
                             Bomb{game::TileBomb, game::TileCovered, qRgb(210, 12, 12)}}) {
        SCOPED_TRACE(bomb.code);
        const QImage& image = Picture(bomb.code);
        const std::vector<QPoint> pixels = SymbolPixels(bomb.code, bomb.faceCode);
        // Twelve pixels from 3 on reach column and row 14, the same distance from all four picture
        // edges.
        EXPECT_EQ(Bounds(pixels), QRect(3, 3, 12, 12));
        // Solid across the middle, in the bomb's own colour.
        for (int i = 5; i <= 12; ++i) {
            // Row 8 and column 8 lie next to the centre, which falls between 8 and 9; the mirror
            // check below carries the result over to row 9 and column 9.
            EXPECT_EQ(image.pixel(i, 8), bomb.colour) << i;
            EXPECT_EQ(image.pixel(8, i), bomb.colour) << i;
        }
        // Its corners lie outside the disc.
        for (const QPoint corner : {QPoint(3, 3), QPoint(14, 3), QPoint(3, 14), QPoint(14, 14)}) {
            EXPECT_EQ(image.pixel(corner), Grey(192));
        }
        int rim = 0;
        const QRgb face = Grey(192);
        for (const QPoint& p : pixels) {
            const QRgb c = image.pixel(p);
            // Pixels in the bare face's colour are not in the list, so what remains after this is
            // neither face nor full bomb colour.
            if (c == bomb.colour) continue;
            ++rim;
            EXPECT_TRUE(Between(qRed(c), qRed(face), qRed(bomb.colour)) &&
                        Between(qGreen(c), qGreen(face), qGreen(bomb.colour)) &&
                        Between(qBlue(c), qBlue(face), qBlue(bomb.colour)))
                << "rim pixel " << p.x() << "," << p.y() << " is no blend";
        }
        // A disc drawn with hard edges would have no such pixels at all.
        EXPECT_GE(rim, 12) << "the rim is not blended";
        // The disc is round: symmetric under mirroring across both axes.
        for (const QPoint& p : pixels) {
            // 17 - x swaps columns 3 and 14, or 8 and 9. Checking the symbol pixels is enough,
            // because one whose mirror image is bare face shows up from its own side.
            EXPECT_EQ(image.pixel(p), image.pixel(17 - p.x(), p.y()));
            EXPECT_EQ(image.pixel(p), image.pixel(p.x(), 17 - p.y()));
        }
    }
}

TEST(ImageList, RimsAreGreyForTheBlackBombAndPaleRedForTheRedOne) {
    const QImage& black = Picture(game::TileBombFlagged);
    const QImage& red = Picture(game::TileBomb);
    // (4, 4) lies on the disc's edge, partly covered.
    const QRgb greyRim = black.pixel(4, 4);
    EXPECT_TRUE(qRed(greyRim) == qGreen(greyRim) && qGreen(greyRim) == qBlue(greyRim));
    EXPECT_GT(qRed(greyRim), 0);
    // Strictly between the bomb's 0 and the face's 192, so the pixel is neither fully covered nor
    // left bare.
    EXPECT_LT(qRed(greyRim), 192);
    const QRgb redRim = red.pixel(4, 4);
    // Half coverage, for example, would mix (192, 192, 192) and (210, 12, 12) into (201, 102,
    // 102): red leads, while green and blue stay equal and above the bomb's own 12.
    EXPECT_GT(qRed(redRim), qGreen(redRim));
    EXPECT_EQ(qGreen(redRim), qBlue(redRim));
    EXPECT_GT(qGreen(redRim), 12);
}

TEST(ImageList, FlaggedAndUnflaggedBombsDifferInFaceAndColour) {
    const QImage& flagged = Picture(game::TileBombFlagged);
    const QImage& bomb = Picture(game::TileBomb);
    // (8, 0) is on the outermost top row, 49 on the sunken face and 225 on the raised one; (8, 8)
    // is inside the disc and compares the bombs' own colours.
    EXPECT_NE(flagged.pixel(8, 0), bomb.pixel(8, 0));
    EXPECT_NE(flagged.pixel(8, 8), bomb.pixel(8, 8));
}

}  // namespace
