#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"

#include <vector>

namespace Drapo::Api::DailyBonus
{

// The daily bonus's gift list as its screens observe it. Main thread only.
class IDailyBonusService
{
public:
    virtual ~IDailyBonusService() = default;

    // Publishes the gift list to the daily bonus's observers.
    virtual void UpdateGiftModel(const std::vector<Shared::Models::Rewards::Responses::GiftResponse>& gifts) = 0;
};

} // namespace Drapo::Api::DailyBonus
