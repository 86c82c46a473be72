#include "ui/board/TileSymbols.h"

#include "game/CellCodes.h"

#include <array>
#include <string_view>

namespace ui {
namespace {

// A hand-drawn bitmap: '#' is a symbol pixel, anything else leaves the face.
// Rows are drawn from (left, top) downwards.
struct Glyph {
    int left;
    int top;
    std::array<std::string_view, 10> rows;
};

void Stamp(QImage& face, const Glyph& glyph, QRgb colour) {
    for (int r = 0; r < static_cast<int>(glyph.rows.size()); ++r) {
        const std::string_view row = glyph.rows[r];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            if (row[c] == '#') face.setPixel(glyph.left + c, glyph.top + r, colour);
        }
    }
}

// The digits lean a little: each row sits one pixel right of the row below
// every few rows, so the glyphs read as written by hand rather than typeset.
// Columns 6 to 14, rows 3 to 12 (the 7 stops a row early).
constexpr std::array<Glyph, 8> kDigits{{
    {7, 3, {"...##..",
            "..###..",
            ".####..",
            "...##..",
            "..##...",
            "..##...",
            "..##...",
            "..##...",
            "######.",
            "######."}},
    {7, 3, {"..####.",
            ".######",
            ".##..##",
            ".....##",
            "....###",
            "..###..",
            ".###...",
            "###....",
            "######.",
            "######."}},
    {7, 3, {".#####.",
            ".######",
            ".....##",
            ".....##",
            "...####",
            "..####.",
            "....##.",
            "....##.",
            "######.",
            "#####.."}},
    {7, 3, {".##..##",
            ".##..##",
            ".##..##",
            ".##..##",
            ".######",
            "######.",
            "....##.",
            "....##.",
            "....##.",
            "....##."}},
    {7, 3, {".######",
            ".######",
            ".##....",
            ".##....",
            ".#####.",
            "######.",
            "....##.",
            "....##.",
            "######.",
            "#####.."}},
    {7, 3, {"..#####",
            ".######",
            ".##....",
            ".##....",
            ".#####.",
            "######.",
            "##..##.",
            "##..##.",
            "######.",
            ".####.."}},
    {7, 3, {".######",
            ".######",
            ".....##",
            "....###",
            "....##.",
            "..###..",
            "..##...",
            "..##...",
            "..##...",
            ""}},
    {7, 3, {"..####.",
            ".######",
            ".##..##",
            ".##..##",
            "..####.",
            "######.",
            "##..##.",
            "##..##.",
            "######.",
            ".####.."}},
}};

constexpr QRgb kDigitColours[8] = {
    qRgb(246, 255, 0),   // 1 yellow
    qRgb(54, 205, 18),   // 2 green
    qRgb(0, 198, 255),   // 3 sky blue
    qRgb(0, 12, 255),    // 4 blue
    qRgb(255, 0, 246),   // 5 magenta
    qRgb(101, 41, 41),   // 6 dark brown
    qRgb(255, 0, 0),     // 7 red
    qRgb(175, 8, 8),     // 8 dark red
};

// The flag: a stroke that narrows and leans, over a one-pixel dot.
constexpr Glyph kExclamation{9, 3, {".##",
                                    ".##",
                                    ".##",
                                    "##.",
                                    "##.",
                                    "#..",
                                    "",
                                    "",
                                    "#..",
                                    "#.."}};

constexpr Glyph kQuestion{8, 3, {".####.",
                                 "##..##",
                                 "....##",
                                 "...##.",
                                 "..##..",
                                 "..#...",
                                 "",
                                 "",
                                 "..#...",
                                 "..#..."}};

QRgb Blend(QRgb under, QRgb over, double amount) {
    auto mix = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
    return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)),
                mix(qBlue(under), qBlue(over)));
}

// A disc 12 pixels across over columns and rows 3 to 14. Each pixel takes
// the share of it the disc covers, so the rim fades into the face.
void DrawBomb(QImage& face, QRgb colour) {
    constexpr int kFirst = 3, kLast = 14;
    constexpr double kCentre = (kFirst + kLast + 1) / 2.0;
    constexpr double kRadius = (kLast + 1 - kFirst) / 2.0;
    constexpr int kSamples = 8;
    for (int y = kFirst; y <= kLast; ++y) {
        for (int x = kFirst; x <= kLast; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double dx = x + (sx + 0.5) / kSamples - kCentre;
                    const double dy = y + (sy + 0.5) / kSamples - kCentre;
                    if (dx * dx + dy * dy <= kRadius * kRadius) ++inside;
                }
            }
            if (inside == 0) continue;
            const double share = static_cast<double>(inside) / (kSamples * kSamples);
            face.setPixel(x, y, Blend(face.pixel(x, y), colour, share));
        }
    }
}

}  // namespace

void DrawSymbol(QImage& face, int code) {
    if (code >= game::TileDigit1 && code <= game::TileDigit8) {
        const int digit = code - game::TileDigit1;
        Stamp(face, kDigits[digit], kDigitColours[digit]);
        return;
    }
    switch (code) {
        case game::TileBombFlagged:
            DrawBomb(face, qRgb(0, 0, 0));
            break;
        case game::TileBomb:
            DrawBomb(face, qRgb(210, 12, 12));
            break;
        case game::TileFlag:
            Stamp(face, kExclamation, qRgb(0, 0, 0));
            break;
        case game::TileQuestion:
            Stamp(face, kQuestion, qRgb(0, 0, 0));
            break;
        default:
            break;
    }
}

}  // namespace ui
