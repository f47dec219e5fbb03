/*
 * Checks a seeded random source: whole-number draws stay inside a half-open range and reach both
 * of its ends, and the same seed gives the same draws again.
 */
#include "Platform/Engine/Random.h"
#include "Support/Engine/ScopedEngineSettings.h"

#include <gtest/gtest.h>
#include <vector>

using Platform::Engine::Random;

namespace
{

TEST(RandomTest, RangesStayInsideTheirBoundsAndASeedRepeatsTheDraws)
{
    Support::ScopedRandomSeed seed(11);
    std::vector<int> first;
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 200; ++i)
    {
        const int value = Random::Range(3, 6);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 6) << "the upper bound is left out";
        sawLow = sawLow || value == 3;
        sawHigh = sawHigh || value == 5;
        first.push_back(value);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // The draws come from shared state, so the replay has to begin right here; a draw in between
    // would shift the sequence by one.
    Random::InitState(11);
    for (int expected : first)
        ASSERT_EQ(Random::Range(3, 6), expected);
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its lower bound";
    const float f = Random::Range(0.5f, 1.5f);
    EXPECT_TRUE(f >= 0.5f && f <= 1.5f);
}

} // namespace
