#pragma once
// ImageList1: the fourteen tile pictures, numbered by tile code. Each is
// 18 x 18 pixels, opaque except for its bottom-left pixel, and drawn by our
// own code at first use.

#include <QImage>
#include <QPixmap>
#include <array>

namespace ui {

class ImageList {
public:
    static constexpr int kPictureSize = 18;
    static constexpr int kPictureCount = 14;

    // The one shared set (the pictures never change during a run).
    static const ImageList& Tiles();

    // Picture `code` (0..13) as ARGB32; any other code gives picture 0.
    const QImage& Picture(int code) const;
    const QPixmap& Pixmap(int code) const;

private:
    ImageList();
    // Where picture `code` is kept; an unknown code falls back to picture 0.
    static int Index(int code);

    std::array<QImage, kPictureCount> images_;
    std::array<QPixmap, kPictureCount> pixmaps_;
};

}  // namespace ui
