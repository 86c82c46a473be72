// The seeded generator: draws depend only on the seed, reach every value and
// spread evenly, also in the way bomb placement uses it (reseed, then draw).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/SeededRandom.h"

namespace platform {
namespace {

// Pearson's statistic of `samples` draws falling into `bins` equally likely bins.
double ChiSquare(int bins, int samples, const std::function<int()>& draw) {
    std::vector<int> counts(bins, 0);
    for (int i = 0; i < samples; ++i) {
        const int value = draw();
        if (value < 0 || value >= bins) {
            ADD_FAILURE() << "draw " << value << " outside 0.." << bins - 1;
            return 1e9;
        }
        ++counts[value];
    }
    const double expected = static_cast<double>(samples) / bins;
    double sum = 0;
    for (int c : counts) sum += (c - expected) * (c - expected) / expected;
    return sum;
}

// Six standard deviations above the mean of the chi-square distribution:
// loose enough for any fair generator, far below what a skewed one gives.
double Bound(int bins) {
    const double df = bins - 1;
    return df + 6 * std::sqrt(2 * df);
}

TEST(SeededRandom, DrawsDependOnlyOnTheSeed) {
    SeededRandom a(12345), b(12345);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        const int n = 1 + i % 30;
        first.push_back(a.Draw(n));
        EXPECT_EQ(first.back(), b.Draw(n));
    }
    // Going back to a seed replays what followed it.
    SeededRandom c(777);
    c.Draw(30);
    const std::uint32_t saved = c.Seed();
    const int x = c.Draw(30), y = c.Draw(16);
    c.Reseed(saved);
    EXPECT_EQ(c.Draw(30), x);
    EXPECT_EQ(c.Draw(16), y);
}

TEST(SeededRandom, EachDrawAdvancesTheSeed) {
    SeededRandom r(0);
    std::uint32_t last = r.Seed();
    for (int i = 0; i < 5; ++i) {
        r.Draw(30);
        EXPECT_NE(r.Seed(), last);
        last = r.Seed();
    }
}

TEST(SeededRandom, ReseedsFromTheClock) {
    struct FixedClock : SeedClock {
        std::uint32_t Read() override { return 4242; }
    } clock;
    SeededRandom fromClock, direct(4242);
    fromClock.ReseedFrom(clock);
    EXPECT_EQ(fromClock.Seed(), 4242u);
    EXPECT_EQ(fromClock.Draw(480), direct.Draw(480));
}

TEST(SeededRandom, EveryValueIsReachable) {
    for (int n : {1, 2, 3, 7, 9, 16, 29, 30, 480, 1000}) {
        SeededRandom r(static_cast<std::uint32_t>(n) * 31u);
        std::vector<bool> seen(n, false);
        int missing = n;
        for (int i = 0; i < 50 * n && missing > 0; ++i) {
            const int v = r.Draw(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            if (!seen[v]) {
                seen[v] = true;
                --missing;
            }
        }
        EXPECT_EQ(missing, 0) << "n = " << n;
    }
}

TEST(SeededRandom, BelowOneGivesZero) {
    SeededRandom r(99);
    EXPECT_EQ(r.Draw(0), 0);
    EXPECT_EQ(r.Draw(-5), 0);
}

TEST(SeededRandom, OneSequenceIsEvenlySpread) {
    for (int n : {2, 9, 16, 30}) {
        SeededRandom r(20240611);
        EXPECT_LT(ChiSquare(n, 2000 * n, [&] { return r.Draw(n); }), Bound(n)) << "n = " << n;
    }
}

// Placement reseeds from a counter before every attempt and takes the first
// draw as the column, the second as the row. Neighbouring readings must
// still give evenly spread cells, whether the counter moves by one or by a
// few thousand between reads. (The steps keep all readings distinct: a
// repeated reading repeats its cell and would inflate the statistic.)
TEST(SeededRandom, CellsFromConsecutiveClockReadingsAreEvenlySpread) {
    for (std::uint32_t step : {1u, 7u, 1000u, 40000u}) {
        std::uint32_t reading = 0xFFFF0000u;  // crosses the wrap to 0
        SeededRandom r;
        const double chi = ChiSquare(480, 200 * 480, [&] {
            r.Reseed(reading);
            reading += step;
            const int col = r.Draw(30);
            const int row = r.Draw(16);
            return col * 16 + row;
        });
        EXPECT_LT(chi, Bound(480)) << "step " << step;
    }
}

// The system clock must move on within a short time, or placement would stall.
TEST(SystemSeedClock, ReadingsChange) {
    SystemSeedClock clock;
    const std::uint32_t first = clock.Read();
    bool changed = false;
    for (long i = 0; i < 100'000'000 && !changed; ++i) changed = clock.Read() != first;
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace platform
