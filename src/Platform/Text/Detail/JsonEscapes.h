#pragma once

// Which bytes of a text the JSON writers (JsonWriter, JsonSink) copy into a string as they
// stand; see JsonWriter.h for the escapes.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Platform::Text::Detail
{

// Bytes that the plain copy loop must stop at: the quote, the backslash, control characters
// and every byte of a multi-byte sequence.
struct JsonStopTable
{
    bool Stop[256] = {};
    constexpr JsonStopTable()
    {
        for (int c = 0; c < 0x20; ++c)
            Stop[c] = true;
        Stop[static_cast<unsigned char>('"')] = true;
        Stop[static_cast<unsigned char>('\\')] = true;
        for (int c = 0x80; c < 0x100; ++c)
            Stop[c] = true;
    }
};
inline constexpr JsonStopTable JsonStops;

// Of eight bytes, the high bit of each that stops the plain copy (below 0x20, the quote, the
// backslash, from 0x80 on), exact up to the first such byte: a byte after it may be marked too.
[[gnu::always_inline]] inline uint64_t StopBits(const char* bytes)
{
    constexpr uint64_t Ones = 0x0101010101010101;
    constexpr uint64_t High = 0x8080808080808080;
    uint64_t x;
    std::memcpy(&x, bytes, sizeof x);
    const uint64_t quote = x ^ (Ones * '"');
    const uint64_t backslash = x ^ (Ones * '\\');
    return (((x - Ones * 0x20) & ~x) | ((quote - Ones) & ~quote) | ((backslash - Ones) & ~backslash) | x) & High;
}

// The number of bytes before the first one that stops the plain copy, of eight (8 for none).
inline size_t PlainBytesOfEight(const char* bytes)
{
    const uint64_t stops = StopBits(bytes);
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<size_t>(std::countr_zero(stops)) / 8;
    else
        return stops == 0 ? 8 : 0;
}

inline bool IsUtf8Continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Where the bytes from `pos` that are copied as they stand end: ASCII that needs no escape.
inline size_t PlainAsciiRun(std::string_view text, size_t pos)
{
    while (pos + 8 <= text.size())
    {
        const size_t plain = PlainBytesOfEight(text.data() + pos);
        pos += plain;
        if (plain < 8)
            return pos;
    }
    while (pos < text.size() && !JsonStops.Stop[static_cast<unsigned char>(text[pos])])
        ++pos;
    return pos;
}

// The same, also over well-formed multi-byte sequences other than the three line breaks that
// are escaped (U+0085, U+2028, U+2029); anything else stops the run for the careful path.
inline size_t PlainRun(std::string_view text, size_t pos)
{
    const size_t size = text.size();
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    while (pos < size)
    {
        // (Not right after a character beyond ASCII: in scripts such as Cyrillic the next one
        // usually is too.)
        if (pos + 8 <= size && byte(pos) < 0x80)
        {
            const size_t plain = PlainBytesOfEight(text.data() + pos);
            pos += plain;
            if (plain == 8)
                continue;
        }
        const unsigned char c = byte(pos);
        if (!JsonStops.Stop[c])
        {
            ++pos;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF)
        {
            if (pos + 1 >= size || !IsUtf8Continuation(byte(pos + 1)) || (c == 0xC2 && byte(pos + 1) == 0x85))
                return pos;
            pos += 2;
            continue;
        }
        if (c >= 0xE0 && c <= 0xEF)
        {
            if (pos + 2 >= size || !IsUtf8Continuation(byte(pos + 1)) || !IsUtf8Continuation(byte(pos + 2)))
                return pos;
            const unsigned char second = byte(pos + 1);
            // Overlong forms, the surrogates and the two Unicode line separators.
            if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) ||
                (c == 0xE2 && second == 0x80 && (byte(pos + 2) == 0xA8 || byte(pos + 2) == 0xA9)))
                return pos;
            pos += 3;
            continue;
        }
        if (c >= 0xF0 && c <= 0xF4)
        {
            if (pos + 3 >= size || !IsUtf8Continuation(byte(pos + 1)) || !IsUtf8Continuation(byte(pos + 2)) ||
                !IsUtf8Continuation(byte(pos + 3)))
                return pos;
            const unsigned char second = byte(pos + 1);
            if ((c == 0xF0 && second < 0x90) || (c == 0xF4 && second > 0x8F))
                return pos;
            pos += 4;
            continue;
        }
        return pos;
    }
    return pos;
}

} // namespace Platform::Text::Detail
