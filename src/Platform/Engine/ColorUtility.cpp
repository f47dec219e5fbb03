/*
 * Turns a hex colour string into float channels: the digits are split by channel, each channel is
 * read as a byte and divided by 255, and one bad digit rejects the whole text.
 */
#include "Platform/Engine/ColorUtility.h"

#include <array>

namespace Platform::Engine
{

namespace
{

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text)
{
    if (text.empty() || text[0] != '#')
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;

    std::array<int, 4> channels{0, 0, 0, 255};
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < digits.size(); ++i)
    {
        const int high = HexDigit(digits[i * width]);
        // A short-form digit counts as if written twice: in "#f80" the 8 gives 8 * 16 + 8 = 136,
        // as "88" would, and alpha keeps its preset 255.
        const int low = shortForm ? high : HexDigit(digits[i * width + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = high * 16 + low;
    }
    return Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

} // namespace Platform::Engine
