// Base64 in both alphabets and the payload of a JSON Web Token, as they come from the server
// (Base64 members, tokens). A text decodes or is refused with FormatException; decoded bytes
// encoded again decode to the same bytes.

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Jwt.h"
#include "Support/FuzzSupport.h"

#include <functional>
#include <vector>

namespace
{

using Decoder = std::vector<uint8_t> (*)(std::string_view);
using Encoder = std::string (*)(std::span<const uint8_t>);

void DecodeEncodeDecode(std::string_view text, Decoder decode, Encoder encode)
{
    std::vector<uint8_t> bytes;
    try
    {
        bytes = decode(text);
    }
    catch (const Platform::FormatException&)
    {
        return;
    }
    std::vector<uint8_t> again;
    try
    {
        again = decode(encode(bytes));
    }
    catch (const Platform::FormatException&)
    {
        Fuzz::Fail("our own encoding of decoded bytes does not decode");
    }
    Fuzz::Require(again == bytes, "decoded bytes encoded and decoded again differ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::AsText(data, size);
    DecodeEncodeDecode(text, &Platform::Crypto::Base64Decode, &Platform::Crypto::Base64Encode);
    DecodeEncodeDecode(text, &Platform::Crypto::Base64UrlDecode, &Platform::Crypto::Base64UrlEncode);
    try
    {
        (void)Platform::Crypto::DecodeJwtPayloadUnverified(text);
    }
    catch (const Platform::FormatException&)
    {
    }
    return 0;
}
