#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine
{

enum class FontStyle
{
    Normal = 0,
    Bold = 1,
};

// Vertical metrics of the font at a size, in pixels: ascent above the baseline (positive),
// descent below it (negative, as the font gives it) and the distance between two baselines.
struct FontMetrics
{
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
};

// One line of text drawn by the font: how much each pixel is covered (0 to 255), rows top first,
// and where its baseline lies (`ascent` pixels below its top row's top edge).
struct TextBitmap
{
    int width = 0;
    int height = 0;
    float ascent = 0.0f;
    std::vector<std::uint8_t> coverage;
};

// The labels' font: DejaVu Sans and DejaVu Sans Bold, from the system's font package
// (/usr/share/fonts/truetype/dejavu/) or from the folder the environment variable
// DRAPO_FONT_DIR names. Sizes are in pixels per em and may be fractional: the font is opened at
// the nearest whole size and its measures scaled. Opened faces are cached per style and size.
//
// Main thread only (the font library is not thread-safe). A missing font file is an IOException.
class Font
{
public:
    static std::string FontDirectory();

    static FontMetrics Metrics(float size, FontStyle style = FontStyle::Normal);
    // The width in pixels of one line of UTF-8 text (kerning included); 0 for an empty text or
    // a size that is not positive.
    static float MeasureWidth(std::string_view utf8Text, float size, FontStyle style = FontStyle::Normal);

    // Draws one line of UTF-8 text at the nearest whole pixel size to `size` (anti-aliased, kerning
    // included); an empty bitmap for an empty text or a size that is not positive.
    static TextBitmap Render(std::string_view utf8Text, float size, FontStyle style = FontStyle::Normal);

    // Closes every cached face (at shutdown, or to pick up another DRAPO_FONT_DIR).
    static void CloseAll();
};

} // namespace Platform::Engine
