/*
 * Tests whether a UTF-8 text holds nothing but white space. The text is decoded one code point at
 * a time and the scan stops at the first one that is malformed or not white space.
 */
#include "Framework/Core/Extensions/StringExtensions.h"

#include <cstddef>
#include <optional>

namespace Framework::Core::Extensions
{

namespace
{

// Unicode's White_Space characters.
bool IsWhiteSpace(char32_t c)
{
    switch (c)
    {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// The next code point, or none for a malformed sequence (which is not white space).
std::optional<char32_t> Next(std::string_view text, size_t& pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // invalid lead.
    size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos + length > text.size())
        return std::nullopt;
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t i = 1; i < length; ++i)
    {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: E3 80 80 goes 0x3, 0xC0, 0x3000, the ideographic
        // space.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += length;
    return cp;
}

} // namespace

bool StringExtensions::IsNullOrWhitespace(std::string_view str)
{
    size_t pos = 0;
    while (pos < str.size())
    {
        const auto c = Next(str, pos);
        if (!c || !IsWhiteSpace(*c))
            return false;
    }
    // Also reached at once for an empty text, as the loop never runs.
    return true;
}

} // namespace Framework::Core::Extensions
