#pragma once

#include "Api/Client/IAccessTokenParser.h"

namespace Drapo::Client
{

// The profile id under "Id" (any letter case) in a token's payload, read without any check of
// the signature or claims. A token that is not three segments or whose payload is not JSON fails
// with the decoder's error; a payload without the id fails with ArgumentException, whose text
// never quotes the payload.
class AccessTokenParser final : public IAccessTokenParser
{
public:
    std::int32_t GetProfileId(std::string_view accessToken) const override;
};

} // namespace Drapo::Client
