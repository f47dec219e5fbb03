#include "Platform/Text/TextCase.h"

#include "Platform/Text/Detail/Utf8.h"

namespace Platform::Text
{

namespace
{
// Blocks where upper and lower case alternate, the upper one at the even (or odd) code point.
struct AlternatingRange
{
    char32_t First;
    char32_t Last;
};

constexpr AlternatingRange EvenUpper[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x014A, 0x0177}, {0x0182, 0x0185}, {0x01A0, 0x01A5},
    {0x01DE, 0x01EF}, {0x01F8, 0x021F}, {0x0222, 0x0233}, {0x0246, 0x024F}, {0x03D8, 0x03EF},
    {0x0460, 0x0481}, {0x048A, 0x04BF}, {0x04D0, 0x052F}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};
constexpr AlternatingRange OddUpper[] = {
    {0x0139, 0x0148}, {0x0179, 0x017E}, {0x01B3, 0x01B6}, {0x01CD, 0x01DC}, {0x04C1, 0x04CE},
};
} // namespace

char32_t ToLowerInvariant(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if (c < 0x100)
        return c;
    for (const auto& range : EvenUpper)
        if (c >= range.First && c <= range.Last)
            return (c % 2 == 0) ? c + 1 : c;
    for (const auto& range : OddUpper)
        if (c >= range.First && c <= range.Last)
            return (c % 2 == 1) ? c + 1 : c;
    switch (c)
    {
    case 0x0130: return 0x0069; // capital I with dot lowers to a plain i
    case 0x0178: return 0x00FF;
    case 0x0386: return 0x03AC;
    case 0x038C: return 0x03CC;
    case 0x04C0: return 0x04CF;
    case 0x1E9E: return 0x00DF;
    default: break;
    }
    if (c >= 0x0388 && c <= 0x038A)
        return c + 37;
    if (c >= 0x038E && c <= 0x038F)
        return c + 63;
    if ((c >= 0x0391 && c <= 0x03A1) || (c >= 0x03A3 && c <= 0x03AB))
        return c + 32;
    if (c >= 0x0400 && c <= 0x040F)
        return c + 80;
    if (c >= 0x0410 && c <= 0x042F)
        return c + 32;
    if (c >= 0x0531 && c <= 0x0556)
        return c + 48;
    if (c >= 0xFF21 && c <= 0xFF3A)
        return c + 32;
    return c;
}

bool IsUpperInvariant(char32_t c)
{
    return ToLowerInvariant(c) != c;
}

bool IsSeparator(char32_t c)
{
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string ToLowerInvariant(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size())
    {
        unsigned char b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80)
        {
            out += static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
            ++pos;
            continue;
        }
        Detail::AppendUtf8(out, ToLowerInvariant(Detail::DecodeUtf8(utf8, pos)));
    }
    return out;
}

} // namespace Platform::Text
