/*
 * Claims a single daily gift, named by its `UserGiftId`, in a JSON record that also holds the
 * members of the shared request base.
 */
#pragma once

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

struct ClaimDailyGiftAfterSubscriptionRequest final : Users::Requests::RequestBase
{
    // Stays 0 until the caller sets it.
    int UserGiftId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("UserGiftId", &ClaimDailyGiftAfterSubscriptionRequest::UserGiftId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
