#pragma once
// Which of Qt's window-system platforms serves the desktop best, chosen at
// start-up before the application object exists.
//
// On a Wayland session, a compositor that draws no window frames itself
// leaves Qt to draw them, and Qt's own frame offers buttons our fixed-size
// windows do not have and cuts short titles; such a compositor also keeps
// window places and modal dialogs to itself. Its X server (XWayland) gives
// the compositor's own frames, places and modality instead. A compositor
// that does draw frames, or an output scaled above 1 (where XWayland would
// blur the tiles), keeps the native Wayland platform.

#include <optional>
#include <string>

namespace ui {

// What a Wayland compositor offers, as far as the choice cares.
struct WaylandOffer {
    bool serverDecorations = false;  // the zxdg_decoration_manager_v1 global
    int largestOutputScale = 1;      // the highest wl_output scale
};

// The platform to ask Qt for, given what the compositor offers (nothing
// when there is no Wayland compositor to ask) and whether an X display is
// at hand; nothing where Qt's own choice stands.
std::optional<std::string> ChoosePlatform(const std::optional<WaylandOffer>& offer, bool haveXDisplay);

// Asks the compositor named by WAYLAND_DISPLAY what it offers: two round
// trips on a connection of its own, closed again. Nothing without a
// compositor to ask.
std::optional<WaylandOffer> AskWaylandCompositor();

// Sets QT_QPA_PLATFORM for the application about to be made, unless the
// user chose a platform already (QT_QPA_PLATFORM or -platform) or there is
// no Wayland session. Costs nothing outside a Wayland session.
void ChoosePlatformForDesktop(int argc, char** argv);

}  // namespace ui
