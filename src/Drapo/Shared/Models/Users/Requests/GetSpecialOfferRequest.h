#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Requests
{

// The offer group the client belongs to, from its remote configuration of offers.
struct GetSpecialOfferRequest final
{
    int GroupId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("GroupId", &GetSpecialOfferRequest::GroupId),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
