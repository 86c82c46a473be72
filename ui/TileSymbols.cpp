/*
 * Leaves the image as it was, whatever the code.
 */
#include "ui/TileSymbols.h"

namespace ui {

void DrawSymbol(QImage& face, int code) {
    (void)face;
    (void)code;
}

}  // namespace ui
