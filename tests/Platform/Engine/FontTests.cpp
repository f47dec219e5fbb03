/*
 * Checks font metrics and text widths by how they relate, growing with size and text, instead of
 * by exact pixel values that would tie the tests to one font. The last case makes the font folder
 * empty to provoke the failure.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Font.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform::Engine;

namespace
{

TEST(FontTest, MetricsGrowWithTheSize)
{
    FontMetrics previous;
    for (float size : {8.0f, 12.0f, 12.5f, 24.0f, 36.0f, 72.0f})
    {
        FontMetrics metrics = Font::Metrics(size);
        EXPECT_GT(metrics.ascent, previous.ascent) << size;
        EXPECT_LT(metrics.descent, 0.0f) << size;
        // Descent is negative, so subtracting it adds its depth: ascent 20 and descent -5 need a
        // line height of at least 24, with one unit of slack.
        EXPECT_GE(metrics.lineHeight, metrics.ascent - metrics.descent - 1.0f) << size;
        previous = metrics;
    }
    EXPECT_EQ(Font::Metrics(0.0f).lineHeight, 0.0f);
}

TEST(FontTest, WidthsGrowWithTextAndSizeAndBoldIsWider)
{
    float previous = 0.0f;
    for (const char* text : {"W", "Wo", "Wor", "Word", "Word w", "Word wrap"})
    {
        float width = Font::MeasureWidth(text, 24.0f);
        EXPECT_GT(width, previous) << text;
        previous = width;
    }
    previous = 0.0f;
    // Steps of 1.5 are exact in binary, so the loop really reaches 60.
    for (float size = 6.0f; size <= 60.0f; size += 1.5f)
    {
        float width = Font::MeasureWidth("Dress to impress", size);
        EXPECT_GT(width, previous) << size;
        previous = width;
    }
    EXPECT_GT(Font::MeasureWidth("Dress to impress", 24.0f, FontStyle::Bold),
              Font::MeasureWidth("Dress to impress", 24.0f));
    // Multi-byte UTF-8 is measured as characters, not bytes.
    EXPECT_GT(Font::MeasureWidth("été", 24.0f), Font::MeasureWidth("e", 24.0f));
    EXPECT_EQ(Font::MeasureWidth("", 24.0f), 0.0f);
    EXPECT_EQ(Font::MeasureWidth("text", -3.0f), 0.0f);
}

TEST(FontTest, MissingFontFolderIsAnIOException)
{
    Support::TempFolder empty;
    Support::ScopedEnvironment folder("DRAPO_FONT_DIR", empty.Path().string());
    // Comes after the variable is set, so that fonts opened earlier can't answer the measurement
    // below.
    Font::CloseAll();
    EXPECT_EQ(Font::FontDirectory(), empty.Path().string());
    EXPECT_THROW(Font::MeasureWidth("text", 12.0f), Platform::IOException);
}

} // namespace
