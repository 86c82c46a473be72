#include "ui/desktop/WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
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
// How long a window kept transparent waits for its frame before it is shown
// wherever it is: a busy window manager may take seconds to map it.
constexpr int kFramedWaitMs = 5000;
// How long a frame of nothing around a window with a title bar is taken for
// one not drawn yet, before it is believed (see DrawnFrame).
constexpr int kEmptyFrameWaitMs = 1000;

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
// first reply is awaited, so it costs one round trip to the X server, or
// none when they were asked for ahead (AskAboutFramesAhead).
struct Atoms {
    xcb_atom_t motifHints;
    xcb_atom_t frameExtents;
    xcb_atom_t requestFrameExtents;
    xcb_atom_t supportingWmCheck;
    xcb_atom_t supported;
    xcb_atom_t opacity;
    xcb_atom_t wmName;
    xcb_atom_t utf8String;
    xcb_atom_t windowType;
    xcb_atom_t typeUtility;
    xcb_atom_t typeDialog;
};

constexpr const char* kAtomNames[] = {"_MOTIF_WM_HINTS", "_NET_FRAME_EXTENTS",
                                      "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK",
                                      "_NET_SUPPORTED", "_NET_WM_WINDOW_OPACITY", "_NET_WM_NAME",
                                      "UTF8_STRING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY",
                                      "_NET_WM_WINDOW_TYPE_DIALOG"};
constexpr std::size_t kAtomCount = std::size(kAtomNames);

// Interning requests sent ahead, whose replies AtomsOf collects.
struct AtomRequests {
    bool sent = false;
    xcb_intern_atom_cookie_t cookies[kAtomCount];
};

AtomRequests& AtomsAsked() {
    static AtomRequests requests;
    return requests;
}

void AskForAtoms(xcb_connection_t* c) {
    AtomRequests& asked = AtomsAsked();
    if (asked.sent) return;
    for (std::size_t i = 0; i < kAtomCount; ++i) {
        asked.cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])),
                                           kAtomNames[i]);
    }
    asked.sent = true;
}

const Atoms& AtomsOf(xcb_connection_t* c) {
    static const Atoms atoms = [c] {
        constexpr std::size_t kCount = kAtomCount;
        AskForAtoms(c);
        const xcb_intern_atom_cookie_t* cookies = AtomsAsked().cookies;
        xcb_atom_t found[kCount];
        for (std::size_t i = 0; i < kCount; ++i) {
            const auto reply = Owned(xcb_intern_atom_reply(c, cookies[i], nullptr));
            found[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        return Atoms{found[0], found[1], found[2], found[3], found[4], found[5],
                      found[6], found[7], found[8], found[9], found[10]};
    }();
    return atoms;
}

// The 32-bit items of a property asked for, empty when it is missing.
std::vector<uint32_t> Items(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    const auto reply = Owned(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// The same, of a property asked for now.
std::vector<uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type) {
    return Items(c, xcb_get_property(c, 0, window, property, type, 0, 1024));
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
    const auto reply = Owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_window_t NativeWindow(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

// The name the running window manager gives itself; empty without one.
std::string WindowManagerName(xcb_connection_t* c, xcb_window_t root) {
    const Atoms& atoms = AtomsOf(c);
    const std::vector<uint32_t> check = Property(c, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW);
    if (check.empty()) return {};
    const auto reply = Owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, check[0], atoms.wmName, atoms.utf8String, 0, 64), nullptr));
    if (!reply || reply->format != 8) return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return {text, text + xcb_get_property_value_length(reply.get())};
}

// The frame the window manager has put around `window`, once it has.
std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t window) {
    const std::vector<uint32_t> e = Property(c, window, AtomsOf(c).frameExtents, XCB_ATOM_CARDINAL);
    if (e.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                    static_cast<int>(e[3]));
}

// Whether `frame`, told by the window manager, can be the one it draws
// around `window`. A window that asks for a title bar gets one some pixels
// high; mutter from GNOME 44 on, whose frames a client of its own draws,
// tells a frame of nothing before that client has made the frame, both
// when asked ahead and as it maps the window.
bool DrawnFrame(const QWidget& window, const QMargins& frame) {
    return !frame.isNull() || !window.windowFlags().testFlag(Qt::WindowTitleHint);
}

// Watches one window from its mapping until its frame is known, then
// places it and lets it be seen.
class FramedWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FramedWatch(QWidget& window, std::function<void(const QMargins&)> place)
        : QObject(&window), window_(&window), native_(NativeWindow(window)), place_(std::move(place)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(kFramedWaitMs, this, [this] { Finish(); });
    }
    ~FramedWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || done_) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        xcb_connection_t* c = X11Connection();
        if (c == nullptr || notify->window != native_ || notify->atom != AtomsOf(c).frameExtents) return false;
        // Read and acted on outside the event's delivery.
        QTimer::singleShot(0, this, [this] { Placed(); });
        return false;
    }

private:
    void Placed() {
        xcb_connection_t* c = X11Connection();
        if (done_ || window_ == nullptr || c == nullptr) return;
        const std::optional<QMargins> frame = FrameExtents(c, native_);
        if (!frame) return;
        if (!DrawnFrame(*window_, *frame)) {
            // Believed only if no frame follows: a window manager may draw
            // none at all.
            if (!emptyFrameSeen_) {
                emptyFrameSeen_ = true;
                QTimer::singleShot(kEmptyFrameWaitMs, this, [this] {
                    if (done_ || window_ == nullptr) return;
                    place_(QMargins());
                    Finish();
                });
            }
            return;
        }
        place_(*frame);
        Finish();
    }
    void Finish() {
        if (done_) return;
        done_ = true;
        if (xcb_connection_t* c = X11Connection()) {
            xcb_delete_property(c, native_, AtomsOf(c).opacity);
            xcb_flush(c);
        }
        deleteLater();
    }

    QPointer<QWidget> window_;
    xcb_window_t native_;
    std::function<void(const QMargins&)> place_;
    bool done_ = false;
    bool emptyFrameSeen_ = false;
};

// Hands the input focus back to a dialog whenever the window system puts it
// on the window the dialog keeps disabled.
class BlockedFocusWatch : public QObject, public QAbstractNativeEventFilter {
public:
    BlockedFocusWatch(QWidget& dialog, QWidget& blocked) : QObject(&dialog), dialog_(&dialog), blocked_(&blocked) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~BlockedFocusWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || blocked_ == nullptr) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_FOCUS_IN) return false;
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        // A grab's focus (a menu, a move by the frame) goes back by itself.
        if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB) return false;
        const WId blocked = blocked_->internalWinId();
        if (blocked == 0 || focus->event != static_cast<xcb_window_t>(blocked)) return false;
        // Acted on outside the event's delivery.
        QTimer::singleShot(0, this, [this] { HandBack(); });
        return false;
    }

private:
    void HandBack() {
        xcb_connection_t* c = X11Connection();
        if (c == nullptr || dialog_ == nullptr || blocked_ == nullptr || !dialog_->isVisible() ||
            blocked_->isEnabled()) {
            return;
        }
        const auto focus = Owned(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        if (!focus || focus->focus != static_cast<xcb_window_t>(blocked_->internalWinId())) return;
        // A few times a second at most: a window manager that puts the focus
        // back each time is not fought without end.
        if (!recent_.isValid() || recent_.elapsed() > 1000) {
            recent_.start();
            handedBack_ = 0;
        }
        if (++handedBack_ > 4) return;
        TakeFocusNow(*dialog_);
    }

    QPointer<QWidget> dialog_;
    QPointer<QWidget> blocked_;
    QElapsedTimer recent_;
    int handedBack_ = 0;
};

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
    const Atoms& atoms = AtomsOf(c);
    const xcb_window_t native = NativeWindow(window);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, atoms.motifHints, atoms.motifHints, 32, 5, value);
    // KWin ignores the Motif minimise function and offers a minimise button
    // on every dialog whose main window is shown; on a dialog as narrow as
    // ours it leaves no room for the title. A utility window has none, and
    // KWin gives it the focus and keeps it modal all the same. Other window
    // managers keep the dialog type, which some need to treat it as modal.
    if (kind == FrameKind::Bare && WindowManagerName(c, RootOf(c, native)) == "KWin") {
        const xcb_atom_t types[] = {atoms.typeUtility, atoms.typeDialog};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, atoms.windowType, XCB_ATOM_ATOM, 32, 2, types);
    }
    xcb_flush(c);
}

void SetTransientFor(QWidget& window, QWidget& mainWindow) {
    window.winId();
    mainWindow.winId();
    window.windowHandle()->setTransientParent(mainWindow.windowHandle());
}

namespace {

// Asks the window manager for the frame it will put around `native`; one
// that does not know the request ignores it.
void RequestFrameExtents(xcb_connection_t* c, xcb_window_t root, xcb_window_t native) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = native;
    event.type = AtomsOf(c).requestFrameExtents;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

}  // namespace

void AskAboutFramesAhead() {
    if (xcb_connection_t* c = X11Connection()) {
        AskForAtoms(c);
        xcb_flush(c);
    }
}

std::optional<QMargins> ExpectedFrameMargins(QWidget& window) {
    xcb_connection_t* c = X11Connection();
    if (c == nullptr) return std::nullopt;
    const Atoms& atoms = AtomsOf(c);
    const xcb_window_t native = NativeWindow(window);
    // A frame told that cannot be the one drawn is no answer.
    auto judged = [&](const QMargins& told) -> std::optional<QMargins> {
        if (!DrawnFrame(window, told)) return std::nullopt;
        return told;
    };
    if (const auto known = FrameExtents(c, native)) return judged(*known);
    const xcb_window_t root = RootOf(c, native);
    const auto checkAsked = xcb_get_property(c, 0, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW, 0, 1);
    const auto supportedAsked = xcb_get_property(c, 0, root, atoms.supported, XCB_ATOM_ATOM, 0, 1024);
    const std::vector<uint32_t> wmCheck = Items(c, checkAsked);
    const std::vector<uint32_t> supported = Items(c, supportedAsked);

    // No window manager: no frame.
    if (wmCheck.empty()) return QMargins();
    if (std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) == supported.end()) {
        return std::nullopt;
    }
    RequestFrameExtents(c, root, native);
    const auto deadline = std::chrono::steady_clock::now() + kFrameExtentsWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto answered = FrameExtents(c, native)) return judged(*answered);
        // Short naps: the answer is usually a fraction of a millisecond away.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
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

void PlaceWhenFramed(QWidget& window, std::function<void(const QMargins&)> place) {
    xcb_connection_t* c = X11Connection();
    if (c == nullptr) return;
    // Transparent until placed, where a compositor draws the desktop; the
    // window manager reads this when it maps the window.
    const uint32_t transparent = 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, NativeWindow(window), AtomsOf(c).opacity,
                        XCB_ATOM_CARDINAL, 32, 1, &transparent);
    xcb_flush(c);
    new FramedWatch(window, std::move(place));
}

void TakeFocusNow(QWidget& window) {
    xcb_connection_t* c = X11Connection();
    if (c == nullptr || !window.isVisible()) return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, NativeWindow(window), XCB_CURRENT_TIME);
    xcb_flush(c);
}

void KeepFocusFromBlockedWindow(QWidget& dialog, QWidget& blocked) {
    if (X11Connection() != nullptr) new BlockedFocusWatch(dialog, blocked);
}

bool WindowsHavePositions() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace ui
