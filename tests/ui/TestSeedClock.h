#pragma once
// A seed clock of the tests' own: bomb placement reseeds from it instead of
// the system's clock, so the same seed lays out the same boards.

#include <cstdint>

#include "platform/SeededRandom.h"

namespace testing_ui {

class TestSeedClock : public platform::SeedClock {
public:
    explicit TestSeedClock(std::uint32_t seed) : reading_(seed) {}
    std::uint32_t Read() override { return reading_ += 7919; }

private:
    std::uint32_t reading_;
};

}  // namespace testing_ui
