#pragma once
// The symbols drawn on the tile faces: the eight digits, the two bombs, the
// exclamation and question marks.

#include <QImage>

namespace ui {

// Draws the symbol of tile `code` onto its face; codes without a symbol
// (covered, open) leave the face as it is.
void DrawSymbol(QImage& face, int code);

}  // namespace ui
