/*
 * Draws each tile code's symbol over its raised or sunken face once, then serves the results by
 * code as an image or a pixmap.
 */
#include "ui/board/ImageList.h"

#include "ui/board/TileFaces.h"
#include "ui/board/TileSymbols.h"

namespace ui {

const ImageList& ImageList::Tiles() {
    // Built on the first call, which must come after the QGuiApplication exists, since the
    // constructor makes pixmaps.
    static const ImageList tiles;
    return tiles;
}

ImageList::ImageList() {
    for (int code = 0; code < kPictureCount; ++code) {
        QImage image = TileFace(FaceForCode(code));
        DrawSymbol(image, code);
        // Only the bottom-left pixel lets the grid line beneath show through.
        image.setPixel(0, kPictureSize - 1, qRgba(0, 0, 0, 0));
        images_[code] = image;
        // Converted last, so the pixmap carries the symbol and the clear pixel too.
        pixmaps_[code] = QPixmap::fromImage(image);
    }
}

// Both lookups go through here, so -1 or 14 reads slot 0 instead of running outside the arrays.
int ImageList::Index(int code) {
    return (code >= 0 && code < kPictureCount) ? code : 0;
}

const QImage& ImageList::Picture(int code) const { return images_[Index(code)]; }

const QPixmap& ImageList::Pixmap(int code) const { return pixmaps_[Index(code)]; }

}  // namespace ui
