#pragma once

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The holiday gift.
class IServerHolidayGifts
{
public:
    virtual ~IServerHolidayGifts() = default;

    // POST "/api/HolidayGifts/ClaimHolidayGift"
    virtual Platform::Task<Models::Events::DrapoEvents> ClaimHolidayGift() = 0;
};

} // namespace Drapo::Shared
