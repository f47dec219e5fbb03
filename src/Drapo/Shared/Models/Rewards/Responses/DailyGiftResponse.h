/*
 * Wraps the list of daily gifts in an object with a single JSON member.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

struct DailyGiftResponse final
{
    // Starts empty, not null. Each entry carries its own kind and availability time.
    Platform::Nullable<std::vector<GiftResponse>> Gifts = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Gifts", &DailyGiftResponse::Gifts),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
