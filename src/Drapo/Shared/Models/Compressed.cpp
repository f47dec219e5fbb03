/*
 * Does the work of Compressed that needs no value type: gzip in both directions, parsing of a
 * payload, and two helpers for the JSON reader.
 */
#include "Drapo/Shared/Models/Compressed.h"

#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/Gzip.h"

namespace Drapo::Shared::Models
{

std::vector<uint8_t> Compressed<void>::CompressJson(std::string_view decompressed)
{
    return Platform::Crypto::GzipCompress(decompressed);
}

std::string Compressed<void>::DecompressJson(std::span<const uint8_t> compressed)
{
    return Platform::Crypto::GzipDecompressText(compressed, MaxJsonBytes());
}

Platform::Text::JsonDocument Compressed<void>::ParsePayload(std::span<const uint8_t> compressed)
{
    // The parser's padding is requested during decompression, so the text can be parsed in place
    // without a second copy.
    return Platform::Text::JsonDocument::Parse(Platform::Crypto::GzipDecompressText(
        compressed, MaxJsonBytes(), Platform::Text::JsonDocument::Padding));
}

} // namespace Drapo::Shared::Models

namespace Drapo::Shared::Detail
{

bool IsCompressedValueName(std::string_view name)
{
    constexpr std::string_view expected = "compressedvalue";
    // Equal lengths let the loop index both texts with the same i.
    if (name.size() != expected.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
    {
        // Only ASCII capitals are folded, so "CompressedValue" and "compressedValue" both match.
        char c = name[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != expected[i])
            return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> DecodePayload(std::string_view base64, std::exception_ptr& error)
{
    try
    {
        return Platform::Crypto::Base64Decode(base64);
    }
    catch (const Platform::FormatException&)
    {
        // The error is handed back, not thrown, so the rest of the message can still be read;
        // SetUnreadable stores it and Value() raises it later.
        error = std::make_exception_ptr(
            Platform::Crypto::InvalidDataException("The compressed value is not valid Base64 text."));
        return std::nullopt;
    }
}

} // namespace Drapo::Shared::Detail
