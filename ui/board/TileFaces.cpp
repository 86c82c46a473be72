#include "ui/board/TileFaces.h"

#include "game/CellCodes.h"

namespace ui {
namespace {

constexpr int kSize = 18;
constexpr int kLast = kSize - 1;

int Grey(int level) { return qRgb(level, level, level); }

// The raised face's grey level at (x, y).
int RaisedLevel(int x, int y) {
    if (x < 2 && y < 2) return 229;                 // light corner
    if (x >= kLast - 1 && y >= kLast - 1) return 49;  // dark corner
    const bool top = y < 2, bottom = y >= kLast - 1;
    const bool left = x < 2, right = x >= kLast - 1;
    // Each edge is two pixels wide, its outer pixel the stronger one.
    const int topLevel = y == 0 ? 225 : 208;
    const int leftLevel = x == 0 ? 207 : 200;
    const int rightLevel = x == kLast ? 90 : 158;
    const int bottomLevel = y == kLast ? 49 : 136;
    // Where a light edge meets a dark one, the diagonal splits them.
    if (top && right) return x + y < kLast ? topLevel : rightLevel;
    if (bottom && left) return x + y < kLast ? leftLevel : bottomLevel;
    if (top) return topLevel;
    if (left) return leftLevel;
    if (right) return rightLevel;
    if (bottom) return bottomLevel;
    return 192;
}

}  // namespace

Face FaceForCode(int code) {
    switch (code) {
        case game::TileCovered:
        case game::TileFlag:
        case game::TileQuestion:
        case game::TileBomb:
            return Face::Raised;
        default:
            return Face::Sunken;
    }
}

QImage TileFace(Face face) {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int level = face == Face::Raised ? RaisedLevel(x, y) : RaisedLevel(kLast - x, kLast - y);
            image.setPixel(x, y, Grey(level));
        }
    }
    return image;
}

}  // namespace ui
