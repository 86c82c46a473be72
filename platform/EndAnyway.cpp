#include "platform/EndAnyway.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace platform {

void EndAnywayAfter(std::chrono::seconds delay, int code) {
    // Detached: a normal ending does not wait for it, and takes it along.
    std::thread([delay, code] {
        std::this_thread::sleep_for(delay);
        std::fflush(nullptr);
        std::_Exit(code);
    }).detach();
}

}  // namespace platform
