// The culture's ordinary comparison of names, as the lists sort them for the player.

#include "Platform/Text/StringComparison.h"

#include <gtest/gtest.h>

namespace
{

using Platform::Text::StringComparison;

TEST(StringComparisonTest, LettersFirstThenLowerCaseBeforeItsCapitalThenBytes)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    for (const Case& c : {Case{"alpha", "Beta", -1},        // case does not decide the letter order
                          Case{"Zeta", "alpha", 1},
                          Case{"vestora", "Vestora", -1},   // only case differs: lower first
                          Case{"Vestora", "Vestora", 0},
                          Case{"abc", "abcd", -1},          // a prefix first
                          Case{"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", -1}, // Latin-1 letters fold too
                          Case{"b", "\xC3\xA9", -1},        // by code point beyond ASCII
                          Case{"", "a", -1}})
    {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int result = StringComparison::Compare(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.expected);
        const int reverse = StringComparison::Compare(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.expected);
    }
}

} // namespace
