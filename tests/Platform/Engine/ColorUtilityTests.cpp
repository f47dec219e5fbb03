// Colours written as "#" and hexadecimal digits.

#include "Platform/Engine/ColorUtility.h"

#include <gtest/gtest.h>

namespace
{

using Platform::Engine::Color;
using Platform::Engine::ColorUtility;

// The short forms double each digit, so the 8 in "#F008" becomes 0x88 and gives 136 / 255, whereas
// the two digits 80 in "#FF000080" give 128 / 255.
TEST(ColorUtilityTest, ReadsTheFourHexadecimalFormsAndNothingElse)
{
    struct Case
    {
        const char* text;
        std::optional<Color> expected;
    };
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    for (const Case& c : {Case{"#FF0000", red}, Case{"#ff0000", red}, Case{"#F00", red},
                          Case{"#FF000080", Color{1.0f, 0.0f, 0.0f, 128 / 255.0f}},
                          Case{"#F008", Color{1.0f, 0.0f, 0.0f, 136 / 255.0f}}, Case{"FF0000", std::nullopt},
                          Case{"#", std::nullopt}, Case{"#red", std::nullopt}, Case{"#FF00F", std::nullopt},
                          Case{"#FF00000", std::nullopt}, Case{"#GG0000", std::nullopt}, Case{"", std::nullopt}})
    {
        SCOPED_TRACE(c.text);
        // Both sides are optionals, so a refused text has to give nullopt; a fallback colour would
        // fail here.
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text), c.expected);
    }
}

} // namespace
