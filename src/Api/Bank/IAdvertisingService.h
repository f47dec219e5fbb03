#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Drapo/Shared/Models/Events/BalanceUpdateList.h"

namespace Drapo::ApplicationLayer::Bank
{

// The rewarded videos' credit. Main thread only.
class IAdvertisingService
{
public:
    virtual ~IAdvertisingService() = default;

    // The rewarded-video credit held in the wallet, not yet exchanged.
    virtual int GetCurrency() const = 0;
};

// The gift dialogs of rewarded videos.
class IRewardDialogService
{
public:
    virtual ~IRewardDialogService() = default;

    virtual Api::Rewards::GiftDialogModel
    GetAdsGiftDialogModel(const Shared::Models::Events::BalanceUpdateList& balanceUpdates) const = 0;
};

} // namespace Drapo::ApplicationLayer::Bank
