/*
 * Converts identifiers between text, the runtime's byte array and a hash. The bytes are held in
 * reading order, so parsing and printing walk them straight through, and only the byte array
 * conversions reorder them. Parse wraps TryParse and turns its empty result into a
 * FormatException.
 */
#include "Platform/Core/Guid.h"

#include "Platform/Core/Exceptions.h"

namespace Platform
{

namespace
{
// Text order index of each byte of the runtime's byte array.
constexpr int TextIndexOfByte[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c)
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

Guid::Guid(const std::array<uint8_t, 16>& bytes)
{
    // The table swaps positions in pairs (0 with 3, 1 with 2, 4 with 5, 6 with 7), so it is its
    // own inverse and ToByteArray can use it unchanged.
    for (int i = 0; i < 16; ++i)
        _text[TextIndexOfByte[i]] = bytes[i];
}

std::optional<Guid> Guid::TryParse(std::string_view text)
{
    // Trim surrounding blanks as the runtime does.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::string_view body = text;
    // Brackets must match and are accepted only around the 36-character form.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')')))
        body = text.substr(1, 36);
    bool hyphenated = body.size() == 36;
    if (!hyphenated && body.size() != 32)
        return std::nullopt;
    if (!hyphenated && body.size() != text.size())
        return std::nullopt;
    Guid g;
    size_t pos = 0;
    for (int i = 0; i < 16; ++i)
    {
        if (hyphenated && (pos == 8 || pos == 13 || pos == 18 || pos == 23))
        {
            if (body[pos] != '-')
                return std::nullopt;
            ++pos;
        }
        // A length of 32, or 36 less four hyphens, leaves exactly two digits per byte, so `pos +
        // 1` stays inside the text; a stray hyphen gives -1 and fails.
        int hi = HexValue(body[pos]);
        int lo = HexValue(body[pos + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        g._text[i] = static_cast<uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return g;
}

Guid Guid::Parse(std::string_view text)
{
    auto g = TryParse(text);
    if (!g)
        throw FormatException("Unrecognized Guid format.");
    return *g;
}

std::array<uint8_t, 16> Guid::ToByteArray() const
{
    std::array<uint8_t, 16> bytes{};
    for (int i = 0; i < 16; ++i)
        bytes[i] = _text[TextIndexOfByte[i]];
    return bytes;
}

std::string Guid::ToString(char format) const
{
    static constexpr char Digits[] = "0123456789abcdef";
    // An unknown format letter falls through to the plain hyphenated form.
    bool hyphens = format != 'N' && format != 'n';
    std::string out;
    out.reserve(38);
    if (format == 'B' || format == 'b')
        out += '{';
    if (format == 'P' || format == 'p')
        out += '(';
    for (int i = 0; i < 16; ++i)
    {
        // Breaks before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10))
            out += '-';
        out += Digits[_text[i] >> 4];
        out += Digits[_text[i] & 15];
    }
    if (format == 'B' || format == 'b')
        out += '}';
    if (format == 'P' || format == 'p')
        out += ')';
    return out;
}

size_t Guid::Hash() const
{
    uint64_t h = 1469598103934665603ULL;
    // Xor before multiply makes the result depend on byte order; unsigned overflow simply wraps.
    for (uint8_t b : _text)
        h = (h ^ b) * 1099511628211ULL;
    return static_cast<size_t>(h);
}

} // namespace Platform
