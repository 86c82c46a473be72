/*
 * Draws the picture for each tile code once, on first use, and keeps it both as an image and as a
 * pixmap for later lookups. Pixmaps need the application object, so the first call to Tiles must
 * come after it exists.
 */
#include "ui/ImageList.h"

#include "ui/TileFaces.h"
#include "ui/TileSymbols.h"

namespace ui {

const ImageList& ImageList::Tiles() {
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
        pixmaps_[code] = QPixmap::fromImage(image);
    }
}

const QImage& ImageList::Picture(int code) const {
    // A code outside 0 to kPictureCount - 1 gets picture 0 instead of a read past the array.
    return images_[(code >= 0 && code < kPictureCount) ? code : 0];
}

const QPixmap& ImageList::Pixmap(int code) const {
    return pixmaps_[(code >= 0 && code < kPictureCount) ? code : 0];
}

}  // namespace ui
