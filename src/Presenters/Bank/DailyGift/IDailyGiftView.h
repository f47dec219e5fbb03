#pragma once

#include "Api/DailyBonus/IDailyBonusService.h"

#include <string>

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The daily gift button: its claim look, its counter look with the time left, and the opening of
// the daily bonus dialog. Main thread only.
class IDailyGiftView
{
public:
    virtual ~IDailyGiftView() = default;

    virtual void SetCounterViewState() = 0;
    virtual void SetClaimViewState() = 0;
    virtual void Tick(const std::string& formattedTime) = 0;
    // Opens the dialog with the list (not null) and does not wait for it.
    virtual void ShowDailyRewardDialog(Api::DailyBonus::IDailyBonusService::GiftList rewardModel) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
