/*
 * Assembles signed tokens as strings and, separately, cuts the middle part out of a token and
 * decodes it. The encoder signs the very characters it has already placed in the token; the
 * decoder needs no key and shares no state with it.
 */
#include "Platform/Crypto/Jwt.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/RsaPrivateKey.h"

#include <algorithm>

namespace Platform::Crypto
{

namespace
{

// A JSON string literal of `text` (UTF-8 passes through unchanged).
std::string JsonString(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text)
    {
        // Where `char` is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a
        // control character without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
        {
            out.push_back('\\');
            out.push_back(c);
        }
        else if (u < 0x20)
        {
            out.append("\\u00");
            out.push_back(Hex[u >> 4]);
            out.push_back(Hex[u & 0x0F]);
        }
        else
            out.push_back(c);
    }
    out.push_back('"');
    return out;
}

} // namespace

std::string EncodeJwtRs256(std::string_view payloadJson, const RsaPrivateKey& key,
                           std::optional<std::string_view> keyId)
{
    std::string header = R"({"alg":"RS256","typ":"JWT")";
    if (keyId)
        header += R"(,"kid":)" + JsonString(*keyId);
    header += "}";

    std::string token = Base64UrlEncode(header);
    token += '.';
    token += Base64UrlEncode(payloadJson);
    // Signed before the second dot goes in, because the signature covers "header.payload" and
    // nothing after it.
    const auto signature = key.SignSha256({reinterpret_cast<const uint8_t*>(token.data()), token.size()});
    token += '.';
    token += Base64UrlEncode(signature);
    return token;
}

std::string DecodeJwtPayloadUnverified(std::string_view token)
{
    const auto dots = std::count(token.begin(), token.end(), '.');
    // Exactly two dots mean that both searches below succeed. In "aa.bbb.cc" they give 2 and 6, so
    // the payload is the 3 characters from index 3.
    if (dots != 2)
        throw FormatException("The token is not a compact JWT: it has " + std::to_string(dots + 1) +
                              " parts, 3 expected.");
    const size_t first = token.find('.');
    const size_t second = token.find('.', first + 1);
    std::vector<uint8_t> payload;
    try
    {
        payload = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    }
    catch (const FormatException&)
    {
        throw FormatException("The token's payload is not valid Base64url.", std::current_exception());
    }
    return std::string(payload.begin(), payload.end());
}

} // namespace Platform::Crypto
