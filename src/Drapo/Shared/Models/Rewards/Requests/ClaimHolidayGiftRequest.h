#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

// The body of the holiday-gift claim: an empty object.
struct ClaimHolidayGiftRequest final
{
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{};
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
