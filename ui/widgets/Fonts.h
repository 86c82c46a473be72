#pragma once
// The program's fonts. The windows were laid out for "MS Sans Serif" at an
// 11-pixel character height; where that face is missing a plain sans-serif
// face of the same pixel heights stands in.

#include <QFont>
#include <thread>

namespace ui {

// The window font, "MS Sans Serif" (or its stand-in) at `pixelHeight`.
QFont WindowFont(int pixelHeight = 11, bool bold = false);

// "Arial" (or Liberation Sans, which has Arial's metrics) at `pixelHeight`.
QFont ArialFont(int pixelHeight, bool bold);

// Fontconfig reads its configuration and font caches once per run, which
// takes longer than any other step of the start. Made first thing in main,
// this reads them on a thread of its own while Qt connects to the display;
// Wait() before the first font is used, so that the two never both read.
class FontconfigAhead {
public:
    FontconfigAhead();
    ~FontconfigAhead() { Wait(); }
    FontconfigAhead(const FontconfigAhead&) = delete;
    FontconfigAhead& operator=(const FontconfigAhead&) = delete;

    void Wait();

private:
    std::thread reader_;
};

}  // namespace ui
