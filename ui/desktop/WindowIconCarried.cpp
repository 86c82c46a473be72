// The icon the windows carry: the pixels the build drew (see
// WriteWindowIconPixels.cpp), so that no start draws them.
#include <QImage>
#include <QPixmap>

#include "ui/desktop/WindowIcon.h"
#include "ui/desktop/WindowIconPixels.h"

namespace ui {

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        const QImage image(reinterpret_cast<const uchar*>(WindowIconPixels(size)), size, size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace ui
