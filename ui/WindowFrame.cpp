#include "ui/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace ui {
namespace {

// Motif hint bits, as window managers read them from _MOTIF_WM_HINTS.
constexpr unsigned kMotifFunctions = 1u << 0;
constexpr unsigned kMotifDecorations = 1u << 1;
constexpr unsigned kFunctionMove = 1u << 2;
constexpr unsigned kFunctionMinimise = 1u << 3;
constexpr unsigned kFunctionClose = 1u << 5;
constexpr unsigned kDecorBorder = 1u << 1;
constexpr unsigned kDecorTitle = 1u << 3;
constexpr unsigned kDecorMenu = 1u << 4;
constexpr unsigned kDecorMinimise = 1u << 5;

// How long a window manager may take to tell a frame's size. Openbox answers
// in a millisecond; one that never answers costs this once per window.
constexpr auto kFrameExtentsWait = std::chrono::milliseconds(300);

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The atoms this file uses, interned once: all requests go out before the
// first reply is awaited, so it costs one round trip to the X server.
struct Atoms {
    xcb_atom_t motifHints;
    xcb_atom_t frameExtents;
    xcb_atom_t requestFrameExtents;
    xcb_atom_t supportingWmCheck;
    xcb_atom_t supported;
};

const Atoms& AtomsOf(xcb_connection_t* c) {
    static const Atoms atoms = [c] {
        const char* const names[] = {"_MOTIF_WM_HINTS", "_NET_FRAME_EXTENTS",
                                     "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK",
                                     "_NET_SUPPORTED"};
        constexpr std::size_t kCount = std::size(names);
        xcb_intern_atom_cookie_t cookies[kCount];
        for (std::size_t i = 0; i < kCount; ++i) {
            cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        }
        xcb_atom_t found[kCount];
        for (std::size_t i = 0; i < kCount; ++i) {
            const auto reply = Owned(xcb_intern_atom_reply(c, cookies[i], nullptr));
            found[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        return Atoms{found[0], found[1], found[2], found[3], found[4]};
    }();
    return atoms;
}

// The 32-bit items of a property, empty when it is missing.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type) {
    const auto reply = Owned(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    const auto reply = Owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_window_t NativeWindow(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

}  // namespace

MotifHints MotifHintsFor(FrameKind kind) {
    switch (kind) {
        case FrameKind::Main:
            return {kMotifFunctions | kMotifDecorations, kFunctionMove | kFunctionMinimise | kFunctionClose,
                    kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimise};
        case FrameKind::CloseOnly:
            return {kMotifFunctions | kMotifDecorations, kFunctionMove | kFunctionClose,
                    kDecorBorder | kDecorTitle | kDecorMenu};
        case FrameKind::Bare:
            return {kMotifFunctions | kMotifDecorations, kFunctionMove, kDecorBorder | kDecorTitle};
    }
    return {};
}

void SetFrameFlags(QWidget& window, FrameKind kind) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (kind) {
        case FrameKind::Main:
            flags |= Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                     Qt::WindowCloseButtonHint;
            break;
        case FrameKind::CloseOnly:
            flags |= Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            break;
        case FrameKind::Bare:
            flags |= Qt::Dialog;
            break;
    }
    window.setWindowFlags(flags);
}

void WriteFrameHints(QWidget& window, FrameKind kind) {
    xcb_connection_t* c = X11Connection();
    if (c == nullptr) return;
    // Qt's own Motif hints still offer resizing and maximising a window whose
    // size is fixed; these say exactly what the frame may offer.
    const MotifHints hints = MotifHintsFor(kind);
    const uint32_t value[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    const xcb_atom_t motif = AtomsOf(c).motifHints;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, NativeWindow(window), motif, motif, 32, 5, value);
    xcb_flush(c);
}

void SetTransientFor(QWidget& window, QWidget& mainWindow) {
    window.winId();
    mainWindow.winId();
    window.windowHandle()->setTransientParent(mainWindow.windowHandle());
}

std::optional<QMargins> ExpectedFrameMargins(QWidget& window) {
    xcb_connection_t* c = X11Connection();
    if (c == nullptr) return std::nullopt;
    const Atoms& atoms = AtomsOf(c);
    const xcb_window_t native = NativeWindow(window);
    const xcb_window_t root = RootOf(c, native);
    auto extents = [&]() -> std::optional<QMargins> {
        const std::vector<uint32_t> e = Property(c, native, atoms.frameExtents, XCB_ATOM_CARDINAL);
        if (e.size() != 4) return std::nullopt;
        return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                        static_cast<int>(e[3]));
    };
    if (const auto known = extents()) return known;

    // No window manager: no frame.
    if (Property(c, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW).empty()) return QMargins();
    const xcb_atom_t request = atoms.requestFrameExtents;
    const std::vector<uint32_t> supported = Property(c, root, atoms.supported, XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) return std::nullopt;

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = native;
    event.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    const auto deadline = std::chrono::steady_clock::now() + kFrameExtentsWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto answered = extents()) return answered;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

QMargins KnownFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void MoveFrameTo(QWidget& window, QPoint frameTopLeft, const QMargins& margins) {
    window.winId();
    // A move places the outer frame as far as Qt knows it; before the first
    // showing on X11 it knows none. The window manager then keeps the client
    // area where it was put and builds the frame around it.
    const QPoint client = frameTopLeft + QPoint(margins.left(), margins.top());
    window.move(client - (window.geometry().topLeft() - window.pos()));
}

bool WindowsHavePositions() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace ui
