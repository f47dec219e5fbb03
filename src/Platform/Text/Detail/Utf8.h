#pragma once

// UTF-8 decoding and encoding for the room's own sources. Decoding is strict: an overlong form,
// a surrogate, a value beyond U+10FFFF or a cut sequence reads as U+FFFD and consumes one byte,
// so bad input never stops a writer and never yields a second character from the same bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Text::Detail
{

constexpr char32_t ReplacementCharacter = 0xFFFD;

inline char32_t DecodeUtf8(std::string_view text, size_t& pos)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80)
    {
        ++pos;
        return b0;
    }
    size_t length;
    char32_t cp;
    char32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF)
    {
        length = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    }
    else if (b0 >= 0xE0 && b0 <= 0xEF)
    {
        length = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    }
    else if (b0 >= 0xF0 && b0 <= 0xF4)
    {
        length = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    }
    else
    {
        ++pos;
        return ReplacementCharacter;
    }
    if (pos + length > text.size())
    {
        ++pos;
        return ReplacementCharacter;
    }
    for (size_t i = 1; i < length; ++i)
    {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80)
        {
            ++pos;
            return ReplacementCharacter;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    {
        ++pos;
        return ReplacementCharacter;
    }
    pos += length;
    return cp;
}

inline void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80)
    {
        out += static_cast<char>(cp);
    }
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace Platform::Text::Detail
