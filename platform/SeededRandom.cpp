#include "platform/SeededRandom.h"

#include <ctime>

namespace platform {

std::uint32_t SystemSeedClock::Read() {
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) == 0) {
        const auto nanoseconds = static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
                                 static_cast<std::uint64_t>(now.tv_nsec);
        return static_cast<std::uint32_t>(nanoseconds);
    }
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                          static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u);
    }
    return static_cast<std::uint32_t>(std::clock());
}

int SeededRandom::Draw(int n) {
    if (n < 1) return 0;
    // A Weyl step keeps the state a plain counter; the mix spreads nearby
    // seeds (clock readings a few nanoseconds apart) over the whole range.
    seed_ += 0x9E3779B9u;
    std::uint32_t x = seed_;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // Multiply-shift maps the 32-bit value onto 0..n-1 with a bias below
    // n / 2^32, far under anything a board of 480 cells can show.
    return static_cast<int>((static_cast<std::uint64_t>(x) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace platform
