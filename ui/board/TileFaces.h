#pragma once
// The two faces every tile picture is built on: raised (light edges top and
// left) and sunken (the raised face turned by half a turn).

#include <QImage>

namespace ui {

enum class Face { Raised, Sunken };

// The face a tile code is drawn on.
Face FaceForCode(int code);

// An opaque 18 x 18 ARGB32 picture of the bare face.
QImage TileFace(Face face);

}  // namespace ui
