// Run by the build, not shipped: draws the icon at the sizes the windows
// carry and writes them as the C++ source of WindowIconPixels(), which the
// program compiles in.
//
//   write_window_icon_pixels OUTPUT.cpp
#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

#include "ui/desktop/WindowIcon.h"

namespace {

QByteArray PixelSource() {
    QByteArray out =
        "// Written by write_window_icon_pixels (ui/desktop/WriteWindowIconPixels.cpp)\n"
        "// from the drawing in ui/desktop/WindowIcon.cpp, at every build.\n"
        "#include \"ui/desktop/WindowIconPixels.h\"\n\nnamespace ui {\nnamespace {\n";
    for (const int size : ui::kWindowIconSizes) {
        const QImage drawn = ui::MakeWindowIcon(size, false).convertToFormat(QImage::Format_ARGB32);
        out += "\nconst std::uint32_t kIcon" + QByteArray::number(size) + "[" +
               QByteArray::number(size * size) + "] = {";
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                char pixel[16];
                std::snprintf(pixel, sizeof pixel, " 0x%08x,", static_cast<unsigned>(drawn.pixel(x, y)));
                if (x % 6 == 0) out += "\n   ";
                out += pixel;
            }
        }
        out += "\n};\n";
    }
    out += "\n}  // namespace\n\nconst std::uint32_t* WindowIconPixels(int size) {\n    switch (size) {\n";
    for (const int size : ui::kWindowIconSizes) {
        out += "        case " + QByteArray::number(size) + ": return kIcon" + QByteArray::number(size) + ";\n";
    }
    out += "        default: return nullptr;\n    }\n}\n\n}  // namespace ui\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    // No application object: the drawing paints only shapes into a QImage,
    // which needs no platform plugin, no display and no fonts.
    const QString output = QString::fromLocal8Bit(argv[1]);
    // Written whole or not at all: a half-written file would pass for the
    // build's output.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(PixelSource()) < 0 || !file.commit()) {
        std::fprintf(stderr, "write_window_icon_pixels: cannot write %s: %s\n",
                     output.toLocal8Bit().constData(), file.errorString().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
