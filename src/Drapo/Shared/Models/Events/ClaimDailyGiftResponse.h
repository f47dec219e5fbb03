#pragma once

#include <utility>
#include <vector>

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The reply of a daily-gift claim: the changes the claim made and the daily gifts after it.
// Both members are set by the constructor, which the reader uses.
class ClaimDailyGiftResponse final
{
public:
    ClaimDailyGiftResponse(Platform::Nullable<Events::DrapoEvents> drapoEvents,
                           Platform::Nullable<std::vector<Rewards::Responses::GiftResponse>> giftsResponses)
        : _drapoEvents(std::move(drapoEvents)), _giftsResponses(std::move(giftsResponses))
    {
    }

    const Platform::Nullable<Events::DrapoEvents>& DrapoEvents() const { return _drapoEvents; }
    const Platform::Nullable<std::vector<Rewards::Responses::GiftResponse>>& GiftsResponses() const { return _giftsResponses; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("DrapoEvents", &ClaimDailyGiftResponse::DrapoEvents),
            ReadOnly("GiftsResponses", &ClaimDailyGiftResponse::GiftsResponses),
        };
    }

private:
    Platform::Nullable<Events::DrapoEvents> _drapoEvents;
    Platform::Nullable<std::vector<Rewards::Responses::GiftResponse>> _giftsResponses;
};

} // namespace Drapo::Shared::Models::Events
