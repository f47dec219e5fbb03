/*
 * Converts between bytes and Base64 text through one encoder and one decoder shared by both
 * alphabets. The public functions choose the alphabet and handle the padding: encoding passes a
 * flag, while decoding strips the padding before the shared loop sees the text. The decoder looks
 * characters up in reverse tables built at compile time from the same alphabet strings the encoder
 * indexes, so the two directions cannot drift apart.
 */
#include "Platform/Crypto/Base64.h"

#include "Platform/Core/Exceptions.h"

#include <array>

namespace Platform::Crypto
{

namespace
{

constexpr std::string_view StandardAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view UrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Maps each byte value to its position in the alphabet, or to -1 when it is not there.
constexpr std::array<int8_t, 256> ReverseOf(std::string_view alphabet)
{
    std::array<int8_t, 256> table{};
    // Zero cannot mark a missing character, since it is the value of 'A'.
    for (auto& v : table)
        v = -1;
    for (size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto StandardReverse = ReverseOf(StandardAlphabet);
constexpr auto UrlReverse = ReverseOf(UrlAlphabet);

std::string Encode(std::span<const uint8_t> bytes, std::string_view alphabet, bool pad)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. Without padding this
    // may reserve slightly too much.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // Three bytes become four 6-bit indexes: 4D 61 6E joins to 0x4D616E, which splits into 19,
        // 22, 5, 46 and gives "TWFu".
        const uint32_t group = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out.push_back(alphabet[(group >> 18) & 0x3F]);
        out.push_back(alphabet[(group >> 12) & 0x3F]);
        out.push_back(alphabet[(group >> 6) & 0x3F]);
        out.push_back(alphabet[group & 0x3F]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        // The missing low bytes count as zero bits. A lone 4D gives indexes 19 and 16, so "TQ",
        // followed by "==" when padded.
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (rest == 2)
            group |= uint32_t(bytes[i + 1]) << 8;
        out.push_back(alphabet[(group >> 18) & 0x3F]);
        out.push_back(alphabet[(group >> 12) & 0x3F]);
        if (rest == 2)
            out.push_back(alphabet[(group >> 6) & 0x3F]);
        if (pad)
            out.append(rest == 1 ? "==" : "=");
    }
    return out;
}

// `text` has its padding already removed. A final group of one character cannot come from any
// whole number of bytes. Bits left over in the last character are ignored, as the usual
// decoders do.
std::vector<uint8_t> Decode(std::string_view text, const std::array<int8_t, 256>& reverse, const char* what)
{
    if (text.size() % 4 == 1)
        throw FormatException(std::string("The input is not valid ") + what +
                              ": its length is not possible.");
    std::vector<uint8_t> out;
    // The extra 2 covers a short last group of two or three characters, which yields one or two
    // bytes.
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t group = 0;
    int bits = 0;
    for (char c : text)
    {
        // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
        const int8_t value = reverse[static_cast<uint8_t>(c)];
        if (value < 0)
            throw FormatException(std::string("The input is not valid ") + what +
                                  ": it holds a character outside the alphabet or misplaced padding.");
        // Bits already written are left to shift out at the top; at most 12 pending bits matter at
        // once, well within 32.
        group = (group << 6) | uint32_t(value);
        bits += 6;
        if (bits >= 8)
        {
            // For "TQ", the second character brings 12 bits holding 0x4D0; shifting by the
            // remaining 4 yields 4D.
            bits -= 8;
            out.push_back(static_cast<uint8_t>((group >> bits) & 0xFF));
        }
    }
    return out;
}

// Borrows the text without copying, so the result is valid only as long as the text's storage.
std::span<const uint8_t> Utf8Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

std::string Base64Encode(std::span<const uint8_t> bytes)
{
    return Encode(bytes, StandardAlphabet, true);
}

std::string Base64Encode(std::string_view utf8Text)
{
    return Base64Encode(Utf8Bytes(utf8Text));
}

std::vector<uint8_t> Base64Decode(std::string_view base64)
{
    // Checked with the padding still on. Empty text passes and decodes to no bytes.
    if (base64.size() % 4 != 0)
        throw FormatException("The input is not valid Base64: its length is not a multiple of four.");
    size_t padding = 0;
    while (padding < 2 && padding < base64.size() && base64[base64.size() - 1 - padding] == '=')
        ++padding;
    // Any further "=" (three of them, or one inside the text) is outside the alphabet below.
    return Decode(base64.substr(0, base64.size() - padding), StandardReverse, "Base64");
}

std::string Base64UrlEncode(std::span<const uint8_t> bytes)
{
    return Encode(bytes, UrlAlphabet, false);
}

std::string Base64UrlEncode(std::string_view utf8Text)
{
    return Base64UrlEncode(Utf8Bytes(utf8Text));
}

// "TQ" and "TQ==" both decode to one byte, while "TQ=" is refused because 2 + 1 is not a multiple
// of four.
std::vector<uint8_t> Base64UrlDecode(std::string_view base64Url)
{
    std::string_view body = base64Url;
    size_t padding = 0;
    while (padding < 2 && !body.empty() && body.back() == '=')
    {
        body.remove_suffix(1);
        ++padding;
    }
    // Padding, when present, must complete the last group exactly.
    if (padding > 0 && (body.size() + padding) % 4 != 0)
        throw FormatException(
            "The input is not valid Base64url: its padding does not complete the last group.");
    return Decode(body, UrlReverse, "Base64url");
}

} // namespace Platform::Crypto
