#pragma once
// Work that can wait until a window is on the screen. Run while the window
// manager frames a new window, it takes the processor from the window
// manager and the X server; run after the window's first exposure, it costs
// the player nothing.

#include <functional>

class QWidget;

namespace ui {

// Calls `work` once, from the event loop, after the shown `window` is first
// exposed, or after `latestMs` for a window that is not exposed by then
// (started minimised, or on a busy desktop). Not called once `window` is
// gone. Call it after showing the window.
void OnceOnScreen(QWidget& window, std::function<void()> work, int latestMs = 1000);

}  // namespace ui
