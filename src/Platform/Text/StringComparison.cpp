#include "Platform/Text/StringComparison.h"

#include <cstdint>

namespace Platform::Text
{

namespace
{

// The next code point of a UTF-8 text; a byte that starts no valid sequence stands for itself.
char32_t Next(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || at + length > text.size())
    {
        ++at;
        return lead;
    }
    char32_t point = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
        {
            ++at;
            return lead;
        }
        point = (point << 6) | (next & 0x3F);
    }
    at += length;
    return point;
}

bool IsUpper(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

char32_t Fold(char32_t c)
{
    return IsUpper(c) ? c + 0x20 : c;
}

int Sign(long long value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

int StringComparison::Compare(const CultureInfo&, std::string_view a, std::string_view b)
{
    // First without case, remembering the first difference of case alone.
    int caseOrder = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        const char32_t x = Next(a, i);
        const char32_t y = Next(b, j);
        if (Fold(x) != Fold(y))
            return Sign(static_cast<long long>(Fold(x)) - static_cast<long long>(Fold(y)));
        if (caseOrder == 0 && x != y)
            caseOrder = IsUpper(x) ? 1 : -1;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    if (caseOrder != 0)
        return caseOrder;
    return Sign(a.compare(b));
}

int StringComparison::Compare(std::string_view a, std::string_view b)
{
    return Compare(CultureInfo::CurrentCulture(), a, b);
}

} // namespace Platform::Text
