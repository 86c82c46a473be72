#pragma once
// The frame a window manager draws around our fixed-size windows: the hints
// that say which title-bar buttons each window offers, and the frame's size,
// learned before a window is first shown so that its first placement counts
// the frame in.

#include <QMargins>
#include <QPoint>
#include <functional>
#include <optional>

class QWidget;

namespace ui {

enum class FrameKind {
    Main,       // system menu, minimise and close
    CloseOnly,  // system menu and close
    Bare,       // a title and no buttons at all
};

// Sets the window flags of a top-level window of fixed size.
void SetFrameFlags(QWidget& window, FrameKind kind);

// On X11, writes the Motif hints that say what the frame of `kind` offers.
// For a window that exists natively and is not shown yet: from its first
// showing event, so that no window is created before it is needed.
void WriteFrameHints(QWidget& window, FrameKind kind);

// The Motif hints for `kind`: flags, functions, decorations.
struct MotifHints {
    unsigned flags;
    unsigned functions;
    unsigned decorations;
};
MotifHints MotifHintsFor(FrameKind kind);

// Keeps `window` above `mainWindow` wherever the window manager stacks it,
// without making it a child that is disabled along with the main window.
// Both windows are created natively on the way.
void SetTransientFor(QWidget& window, QWidget& mainWindow);

// At start-up, as soon as the application exists: the questions about
// window frames that need no window go out now, so that their answers are
// there when the first window is set up.
void AskAboutFramesAhead();

// The frame the window manager will put around `window`, asked of it before
// the window is shown. Zero without a window manager; empty where the window
// manager does not say, tells a frame of nothing around a window with a
// title bar, or the platform has no frames we can know.
std::optional<QMargins> ExpectedFrameMargins(QWidget& window);

// The frame around `window` as Qt knows it now: nothing, on X11, before the
// window has been shown.
QMargins KnownFrameMargins(const QWidget& window);

// Before the first showing: puts the window so that its outer frame, of
// `margins`, starts at `frameTopLeft`.
void MoveFrameTo(QWidget& window, QPoint frameTopLeft, const QMargins& margins);

// For a window about to be mapped whose frame could not be learned before:
// once the window manager has framed it (on X11, _NET_FRAME_EXTENTS
// appears), calls `place` with that frame, once; a frame of nothing around
// a window with a title bar counts only if no other follows within a
// second. The window stays transparent until then, where a compositor
// honours that, so that the correction shows no jump; after a few seconds
// without a frame it is shown where it is. Nothing happens off X11.
void PlaceWhenFramed(QWidget& window, std::function<void(const QMargins&)> place);

// On X11, gives `window` the input focus at once. Asked for with the time
// of the last event, as Qt does, the focus would stay where the window
// manager put it later.
void TakeFocusNow(QWidget& window);

// On X11, while `dialog` is shown and keeps `blocked` disabled, gives the
// input focus back to the dialog whenever it lands on `blocked`. Qt asks the
// window manager to pass such a focus on to the dialog, and KWin 6 lets the
// request go by after a click on `blocked`, which it then shows as the
// active window and leaves the input focus with.
void KeepFocusFromBlockedWindow(QWidget& dialog, QWidget& blocked);

// Whether windows can learn and choose their place on this desktop; a
// Wayland compositor keeps both to itself.
bool WindowsHavePositions();

}  // namespace ui
