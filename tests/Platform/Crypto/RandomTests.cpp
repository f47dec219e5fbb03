/*
 * Checks random bytes, bounded random integers and new GUIDs by properties that must hold on any
 * draw: count, range, format and uniqueness. Assertions that depend on chance use enough draws
 * that an accidental failure is negligible.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Crypto/SecureRandom.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>

using namespace Platform::Crypto;

TEST(SecureRandomTest, BytesHaveTheCountAndDifferBetweenDraws)
{
    const auto a = RandomBytes(32);
    const auto b = RandomBytes(32);
    ASSERT_EQ(a.size(), 32u);
    EXPECT_NE(a, b); // 2^-256 to fail by chance
    EXPECT_TRUE(RandomBytes(0).empty());
}

TEST(SecureRandomTest, Int32StaysInItsRangeAndReachesEveryValue)
{
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int32_t v = RandomInt32(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u); // every value missed at least once: about 10 * 0.9^2000
    // The upper bound is exclusive, so this range holds the single value 5.
    EXPECT_EQ(RandomInt32(5, 6), 5);
}

TEST(SecureRandomTest, Int32HandlesTheWidestRange)
{
    // The span of the full range does not fit in 32 bits: a faulty width computation overflows.
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 64; ++i)
    {
        const int32_t v = RandomInt32(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
        (v < 0 ? negative : positive) = true;
    }
    // A fair draw fails this only if all 64 values share a sign, about 2^-63.
    EXPECT_TRUE(negative && positive);
}

TEST(SecureRandomTest, EmptyRangeIsAnArgumentError)
{
    EXPECT_THROW(RandomInt32(3, 3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(RandomInt32(4, 3), Platform::ArgumentOutOfRangeException);
}

TEST(NewGuidTest, IsVersionFourOfTheStandardVariantAndUnique)
{
    std::set<Platform::Guid> seen;
    for (int i = 0; i < 200; ++i)
    {
        const auto guid = NewGuid();
        const std::string text = guid.ToString();
        SCOPED_TRACE(text);
        // Groups of 8 and 4 digits with their dashes put the version digit at index 14, and the
        // variant digit five further on at 19. Variant bits 10xx leave 8, 9, a or b, expected here
        // in lower case.
        ASSERT_EQ(text[14], '4');
        ASSERT_NE(std::string("89ab").find(text[19]), std::string::npos);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);
}
