/*
 * Separates reading the daily gift from claiming it. The two claims end with different records,
 * ClaimDailyGiftResponse and DrapoEvents, so a caller cannot handle both replies with the same
 * code.
 */
#pragma once

#include "Drapo/Shared/Models/Events/ClaimDailyGiftResponse.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimDailyGiftAfterSubscriptionRequest.h"
#include "Drapo/Shared/Models/Rewards/Responses/DailyGiftResponse.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The daily gift and its claims.
class IServerDailyGifts
{
public:
    // Defaulted because the interface holds nothing to release; virtual because implementations
    // may be destroyed through it.
    virtual ~IServerDailyGifts() = default;

    // GET "/api/Rewards/dailyGiftInfo"
    virtual Platform::Task<Models::Rewards::Responses::DailyGiftResponse> GetDailyGift() = 0;
    // POST "/api/Rewards/dailyGift"
    virtual Platform::Task<Models::Events::ClaimDailyGiftResponse> ClaimDailyGift() = 0;
    // POST "/api/Rewards/dailyGiftAfterSubscription"
    virtual Platform::Task<Models::Events::DrapoEvents> ClaimDailyGiftAfterSubscription(
        std::optional<Models::Rewards::Requests::ClaimDailyGiftAfterSubscriptionRequest> request) = 0;
};

} // namespace Drapo::Shared
