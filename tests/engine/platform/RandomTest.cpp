/*
 * Checks that the random generator is repeatable and keeps its bounds. One test compares exact
 * results from a fixed seed, and another reseeds one generator and expects the same run again. The
 * rest draw thousands of values and look at range limits, evenness and the certain outcomes. The
 * seeds are fixed, so the statistical checks give the same counts on each run of the same
 * generator.
 */
#include "engine/platform/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The next `count` results of `draw`.
template <typename Draw>
auto Draws(int count, Draw draw) {
    // The element type follows from what `draw` returns, so one helper collects ints, floats and
    // bools.
    std::vector<decltype(draw())> results;
    results.reserve(count);
    for (int i = 0; i < count; ++i)
        results.push_back(draw());
    return results;
}

// Worked out by an independent implementation of the engine and these distributions; a change here
// changes every seeded run and every recorded script result.
TEST(Random, FixedSeedGivesTheGoldenSequence) {
    Random random(20240229u);
    const auto ints = Draws(8, [&] { return random.Range(0, 100); });
    // The groups below share one generator and continue from the state this one leaves, so an
    // added, removed or reordered draw shifts the values after it.
    EXPECT_THAT(ints, ElementsAre(24, 56, 38, 6, 58, 96, 90, 3));

    const auto values = Draws(4, [&] { return random.Value(); });
    // Hexadecimal float literals state the exact bits, with no decimal rounding in between.
    EXPECT_THAT(values, ElementsAre(0x1.d576d2p-3f, 0x1.046402p-3f, 0x1.37edf6p-1f, 0x1.3ebeeep-1f));

    const auto floats = Draws(4, [&] { return random.Range(-2.5f, 7.0f); });
    EXPECT_THAT(floats, ElementsAre(0x1.8264ep+2f, 0x1.1b694cp+1f, 0x1.5f15bap+2f, 0x1.63db6cp+2f));

    const auto chances = Draws(8, [&] { return random.Chance(0.3f); });
    EXPECT_THAT(chances, ElementsAre(true, false, false, false, false, true, false, true));

    const auto wide = Draws(4, [&] { return random.Range(INT_MIN, INT_MAX); });
    // The span from INT_MIN to INT_MAX is 2^32 - 1, too wide for an int, so this covers the widest
    // range a caller can ask for.
    EXPECT_THAT(wide, ElementsAre(-172205237, -1018723604, 1322897090, 1564174531));
}

TEST(Random, SeedRestartsTheSequence) {
    Random random;
    random.Seed(7);
    const auto first = Draws(16, [&] { return random.Range(-1000, 1000); });
    random.Seed(7);
    const auto second = Draws(16, [&] { return random.Range(-1000, 1000); });
    EXPECT_THAT(second, ElementsAreArray(first));
}

TEST(Random, IntegerRangeCoversEveryValueEvenlyAndNeverTheUpperBound) {
    Random random(1);
    std::vector<int> counts(5);
    for (int i = 0; i < 50000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        // Values -2 to 2 land in slots 0 to 4. With 50000 draws over five slots each expects
        // 10000, with a standard deviation near 89, so 500 is a wide margin.
        ++counts[value + 2];
    }
    for (int count : counts)
        EXPECT_NEAR(count, 10000, 500);
}

TEST(Random, EmptyOrReversedRangesGiveTheLowerBound) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -3), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FloatRangeStaysWithinBothBoundsInEitherOrder) {
    Random random(3);
    for (int i = 0; i < 10000; ++i) {
        const float forward = random.Range(0.1f, 0.3f);
        ASSERT_GE(forward, 0.1f);
        // Unlike the integer range, the float range may return its upper bound.
        ASSERT_LE(forward, 0.3f);
        const float backward = random.Range(1.0f, -1.0f);
        ASSERT_GE(backward, -1.0f);
        ASSERT_LE(backward, 1.0f);
    }
}

TEST(Random, ChanceAtTheEdgesIsCertain) {
    Random random(5);
    int hits = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_FALSE(random.Chance(0.0f));
        ASSERT_TRUE(random.Chance(1.0f));
        hits += random.Chance(0.25f);
    }
    EXPECT_NEAR(hits, 2500, 200);
}

}  // namespace
}  // namespace engine
