/*
 * Converts between bytes and Base64 text, four characters for three bytes. AppendBase64 adds
 * padded text to a string; DecodeBase64 drops blanks first, then reads groups of four and returns
 * nullopt on malformed input, so an empty vector means empty text.
 */
#include "Platform/Text/Detail/Base64.h"

namespace Platform::Text::Detail
{

namespace
{
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of Alphabet. '=' also gives -1, so padding is rejected wherever the decoder does not
// test for it first.
int ValueOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
} // namespace

void AppendBase64(std::string& out, std::span<const uint8_t> bytes)
{
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    // One byte fills 6 bits and 2 more, the rest being zero: 77 gives 19 and 16, "TQ==".
    if (rest == 1)
    {
        uint32_t v = uint32_t{bytes[i]} << 16;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += "==";
    }
    else if (rest == 2)
    {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += '=';
    }
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view input)
{
    // Blanks and line breaks inside the text are skipped, as the runtime's decoder does.
    std::string compact;
    std::string_view text = input;
    if (input.find_first_of(" \t\r\n") != std::string_view::npos)
    {
        compact.reserve(input.size());
        for (char c : input)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                compact += c;
        // `compact` is declared outside this block because `text` now points into it.
        text = compact;
    }
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4)
    {
        // Padding is accepted only in the final group.
        bool last = i + 4 == text.size();
        int a = ValueOf(text[i]);
        int b = ValueOf(text[i + 1]);
        if (a < 0 || b < 0)
            return std::nullopt;
        // For "TQ==", 19 << 2 is 76 and 16 >> 4 is 1, giving 77 again.
        bytes.push_back(static_cast<uint8_t>((a << 2) | (b >> 4)));
        if (last && text[i + 2] == '=')
        {
            // A '=' in third place must be followed by another.
            if (text[i + 3] != '=')
                return std::nullopt;
            break;
        }
        int c = ValueOf(text[i + 2]);
        if (c < 0)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(((b & 0x0F) << 4) | (c >> 2)));
        if (last && text[i + 3] == '=')
            break;
        int d = ValueOf(text[i + 3]);
        if (d < 0)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(((c & 0x03) << 6) | d));
    }
    return bytes;
}

} // namespace Platform::Text::Detail
