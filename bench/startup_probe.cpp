// Measures a GUI program's start: the time from exec to its first top-level
// window being mapped on the X server, and its resident memory once started.
//
//   startup_probe <settle-ms> <program> [args...]
//
// Prints "map_ms=<float> rss_kb=<int>" and ends the program the way a player
// does, by asking its window to close (as a frame's close button does), so
// that the next start finds what a normal run leaves behind; a program that
// is still there after two seconds is terminated. Run it on a private X
// server; under a window manager the first window mapped below the root is
// the frame around the program's window, once the manager has built it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The top-level window, or a child of one (below a window manager's frame),
// that carries the program's process id.
Window WindowOf(Display* display, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    auto carries = [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool match = false;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data != nullptr && format == 32 && count == 1) {
            match = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
        }
        if (data != nullptr) XFree(data);
        return match;
    };
    auto children = [&](Window parent) {
        Window root = None, up = None;
        Window* list = nullptr;
        unsigned int count = 0;
        std::vector<Window> found;
        if (XQueryTree(display, parent, &root, &up, &list, &count) != 0 && list != nullptr) {
            found.assign(list, list + count);
            XFree(list);
        }
        return found;
    };
    for (const Window top : children(DefaultRootWindow(display))) {
        if (carries(top)) return top;
        for (const Window inner : children(top)) {
            if (carries(inner)) return inner;
        }
    }
    return None;
}

// Asks the window to close through WM_DELETE_WINDOW; true if it was asked.
bool AskToClose(Display* display, Window window) {
    if (window == None) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return true;
}

bool Exited(pid_t child, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    do {
        if (waitpid(child, nullptr, WNOHANG) == child) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <settle-ms> <program> [args...]\n", argv[0]);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }

    double mapMs = -1;
    const auto deadline = start + std::chrono::seconds(20);
    while (mapMs < 0 && std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                mapMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        }
        if (mapMs < 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long rss = ResidentKilobytes(child);
    if (!AskToClose(display, WindowOf(display, child)) ||
        !Exited(child, std::chrono::seconds(2))) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    XCloseDisplay(display);
    std::printf("map_ms=%.2f rss_kb=%ld\n", mapMs, rss);
    return mapMs < 0 ? 1 : 0;
}
