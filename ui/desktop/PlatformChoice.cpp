#include "ui/desktop/PlatformChoice.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace ui {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// What the registry and the outputs tell while we listen.
struct Listening {
    WaylandOffer offer;
    wl_registry* registry = nullptr;
    std::vector<wl_output*> outputs;
};

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                    const char*, int32_t) {}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OutputDone(void*, wl_output*) {}
void OutputScale(void* data, wl_output*, int32_t factor) {
    auto* listening = static_cast<Listening*>(data);
    listening->offer.largestOutputScale = std::max(listening->offer.largestOutputScale, factor);
}
void OutputName(void*, wl_output*, const char*) {}
void OutputDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {OutputGeometry, OutputMode,  OutputDone,
                                            OutputScale,    OutputName, OutputDescription};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version) {
    auto* listening = static_cast<Listening*>(data);
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        listening->offer.serverDecorations = true;
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) {
        // The scale event came with version 2; nothing later is needed.
        auto* output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        wl_output_add_listener(output, &kOutputListener, listening);
        listening->outputs.push_back(output);
    }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

// Whether the user named a platform on the command line, as Qt reads it.
bool PlatformArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
            std::strncmp(argv[i], "-platform=", 10) == 0 || std::strncmp(argv[i], "--platform=", 11) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> ChoosePlatform(const std::optional<WaylandOffer>& offer, bool haveXDisplay) {
    if (!offer) return std::nullopt;
    // XWayland would scale the window up and blur what Wayland draws sharp.
    // The X platform stands by in case the Wayland one cannot load.
    if (offer->serverDecorations || offer->largestOutputScale > 1 || !haveXDisplay) {
        return haveXDisplay ? "wayland;xcb" : "wayland";
    }
    return "xcb";
}

std::optional<WaylandOffer> AskWaylandCompositor() {
    // A socket handed over in WAYLAND_SOCKET can be used once only: it is
    // left to Qt.
    if (!IsSet("WAYLAND_DISPLAY") || IsSet("WAYLAND_SOCKET")) return std::nullopt;
    std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                          &wl_display_disconnect);
    if (!display) return std::nullopt;
    Listening listening;
    listening.registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(listening.registry, &kRegistryListener, &listening);
    // The first round trip lists the globals, the second the outputs' scales.
    const bool answered = wl_display_roundtrip(display.get()) >= 0 && wl_display_roundtrip(display.get()) >= 0;
    for (wl_output* output : listening.outputs) wl_output_destroy(output);
    wl_registry_destroy(listening.registry);
    if (!answered) return std::nullopt;
    return listening.offer;
}

void ChoosePlatformForDesktop(int argc, char** argv) {
    if (IsSet("QT_QPA_PLATFORM") || PlatformArgument(argc, argv)) return;
    const std::optional<std::string> platform = ChoosePlatform(AskWaylandCompositor(), IsSet("DISPLAY"));
    if (platform) setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

}  // namespace ui
