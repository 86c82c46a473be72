#pragma once
// The seeded pseudo-random generator: its whole state is one 32-bit seed,
// and each draw depends only on the seed before it. Bomb placement reseeds
// it from a clock reading before every attempt.

#include <cstdint>

namespace platform {

// Where reseeding reads the time. Tests replace it to hold the clock still.
class SeedClock {
public:
    virtual ~SeedClock() = default;
    virtual std::uint32_t Read() = 0;
};

// The low 32 bits of the monotonic nanosecond counter; the millisecond count
// since boot where that counter cannot be read.
class SystemSeedClock final : public SeedClock {
public:
    std::uint32_t Read() override;
};

class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed = 0) : seed_(seed) {}

    void Reseed(std::uint32_t seed) { seed_ = seed; }
    void ReseedFrom(SeedClock& clock) { seed_ = clock.Read(); }
    std::uint32_t Seed() const { return seed_; }

    // A whole number from 0 to n - 1, every value as likely as any other;
    // advances the seed. n below 1 gives 0.
    int Draw(int n);

private:
    std::uint32_t seed_;
};

}  // namespace platform
