// A compressed wire value (Base64 of gzip of JSON) of the start-up reply, the largest payload
// the server sends, with the decompressed size bound lowered to 1 MB. Input: one byte of mode,
// then the gzip bytes (0), the JSON text inside them (1), or the whole value's JSON as the hub
// carries it (2).
//
// The value's JSON reads or is refused with JsonException; reading the record inside fails only
// with InvalidDataException or JsonException, again at the next read (nothing is kept); a record
// read compresses and decompresses to the same text.

#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/Gzip.h"
#include "Platform/Text/Json.h"
#include "Support/FuzzSupport.h"

#include <string>

namespace
{

using Reply = Drapo::Shared::Models::Users::Responses::InitializationResponse;
using CompressedReply = Drapo::Shared::Models::Compressed<Reply>;
namespace Json = Platform::Text::Json;

constexpr size_t MaxJsonBytes = 1024 * 1024;

enum class Outcome
{
    Read,
    Empty,
    BadBytes,
    BadJson,
};

Outcome ReadValue(const CompressedReply& value)
{
    try
    {
        return value.Value() ? Outcome::Read : Outcome::Empty;
    }
    catch (const Platform::Crypto::InvalidDataException&)
    {
        return Outcome::BadBytes;
    }
    catch (const Platform::Text::JsonException&)
    {
        return Outcome::BadJson;
    }
}

std::string Wrapped(std::span<const uint8_t> gzip)
{
    return "{\"compressedValue\":\"" + Platform::Crypto::Base64Encode(gzip) + "\"}";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CompressedReply::SetMaxJsonBytes(MaxJsonBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto rest = Fuzz::AsBytes(data + 1, size - 1);
    std::string hubJson;
    switch (data[0] % 3)
    {
    case 0:
        hubJson = Wrapped(rest);
        break;
    case 1:
        hubJson = Wrapped(Platform::Crypto::GzipCompress(rest));
        break;
    default:
        hubJson = std::string(Fuzz::AsText(rest.data(), rest.size()));
        break;
    }

    CompressedReply value;
    try
    {
        value = Json::Deserialize<CompressedReply>(hubJson);
    }
    catch (const Platform::Text::JsonException&)
    {
        Fuzz::Require(data[0] % 3 == 2, "a well-formed compressed value failed the message that carries it");
        return 0;
    }

    const Outcome first = ReadValue(value);
    Fuzz::Require(ReadValue(value) == first, "a second read of a compressed value ended otherwise than the first");
    if (first != Outcome::Read)
        return 0;

    const Reply& reply = *value.Value();
    const std::string text = Json::Serialize(reply, CompressedReply::Settings);
    std::string again;
    try
    {
        again = Json::Serialize(CompressedReply::Decompress(CompressedReply::Compress(reply)),
                                CompressedReply::Settings);
    }
    catch (const Platform::Crypto::InvalidDataException&)
    {
        // A record whose text passes the bound once written (its reader may have added defaults).
        Fuzz::Require(text.size() > MaxJsonBytes, "a record's own compressed text does not decompress");
        return 0;
    }
    catch (const Platform::Text::JsonException&)
    {
        Fuzz::Fail("a record's own compressed text does not read");
    }
    Fuzz::Require(again == text, "a record compressed and decompressed reads back to another text");
    return 0;
}
