#include "ui/desktop/PlatformChoice.h"

#include <dlfcn.h>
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

// The Wayland client library, loaded only when there is a compositor to
// ask: linked in, it would be loaded at every start, on X11 too. The
// requests the protocol headers make inline are made here the same way,
// through the library's own marshalling.
class WaylandLibrary {
public:
    WaylandLibrary() : handle_(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL)) {
        if (handle_ == nullptr) return;
        loaded_ = Find(connect, "wl_display_connect") && Find(disconnect, "wl_display_disconnect") &&
                  Find(roundtrip, "wl_display_roundtrip") &&
                  Find(marshalFlags, "wl_proxy_marshal_flags") &&
                  Find(proxyVersion, "wl_proxy_get_version") &&
                  Find(addListener, "wl_proxy_add_listener") && Find(destroy, "wl_proxy_destroy") &&
                  Find(registryInterface, "wl_registry_interface") &&
                  Find(outputInterface, "wl_output_interface");
    }
    ~WaylandLibrary() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    WaylandLibrary(const WaylandLibrary&) = delete;
    WaylandLibrary& operator=(const WaylandLibrary&) = delete;

    bool Loaded() const { return loaded_; }

    wl_registry* GetRegistry(wl_display* display) const {
        auto* proxy = reinterpret_cast<wl_proxy*>(display);
        return reinterpret_cast<wl_registry*>(marshalFlags(
            proxy, WL_DISPLAY_GET_REGISTRY, registryInterface, proxyVersion(proxy), 0, nullptr));
    }
    wl_output* BindOutput(wl_registry* registry, uint32_t name, uint32_t version) const {
        return reinterpret_cast<wl_output*>(marshalFlags(reinterpret_cast<wl_proxy*>(registry),
                                                         WL_REGISTRY_BIND, outputInterface, version, 0,
                                                         name, outputInterface->name, version, nullptr));
    }
    template <typename Object, typename Listener>
    void Listen(Object* object, const Listener* listener, void* data) const {
        addListener(reinterpret_cast<wl_proxy*>(object),
                    reinterpret_cast<void (**)(void)>(const_cast<Listener*>(listener)), data);
    }
    template <typename Object>
    void Destroy(Object* object) const {
        destroy(reinterpret_cast<wl_proxy*>(object));
    }

    wl_display* (*connect)(const char*) = nullptr;
    void (*disconnect)(wl_display*) = nullptr;
    int (*roundtrip)(wl_display*) = nullptr;

private:
    template <typename Pointer>
    bool Find(Pointer& pointer, const char* name) {
        pointer = reinterpret_cast<Pointer>(dlsym(handle_, name));
        return pointer != nullptr;
    }

    void* handle_;
    bool loaded_ = false;
    wl_proxy* (*marshalFlags)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t, ...) = nullptr;
    uint32_t (*proxyVersion)(wl_proxy*) = nullptr;
    int (*addListener)(wl_proxy*, void (**)(void), void*) = nullptr;
    void (*destroy)(wl_proxy*) = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* outputInterface = nullptr;
};

// What the registry and the outputs tell while we listen.
struct Listening {
    const WaylandLibrary* wayland = nullptr;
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
    } else if (std::strcmp(interface, "wl_output") == 0 && version >= 2) {
        // The scale event came with version 2; nothing later is needed.
        wl_output* output = listening->wayland->BindOutput(registry, name, 2);
        listening->wayland->Listen(output, &kOutputListener, listening);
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
    const WaylandLibrary wayland;
    if (!wayland.Loaded()) return std::nullopt;
    std::unique_ptr<wl_display, void (*)(wl_display*)> display(wayland.connect(nullptr), wayland.disconnect);
    if (!display) return std::nullopt;
    Listening listening;
    listening.wayland = &wayland;
    listening.registry = wayland.GetRegistry(display.get());
    wayland.Listen(listening.registry, &kRegistryListener, &listening);
    // The first round trip lists the globals, the second the outputs' scales.
    const bool answered = wayland.roundtrip(display.get()) >= 0 && wayland.roundtrip(display.get()) >= 0;
    for (wl_output* output : listening.outputs) wayland.Destroy(output);
    wayland.Destroy(listening.registry);
    if (!answered) return std::nullopt;
    return listening.offer;
}

void ChoosePlatformForDesktop(int argc, char** argv) {
    if (IsSet("QT_QPA_PLATFORM") || PlatformArgument(argc, argv)) return;
    const std::optional<std::string> platform = ChoosePlatform(AskWaylandCompositor(), IsSet("DISPLAY"));
    if (platform) setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

}  // namespace ui
