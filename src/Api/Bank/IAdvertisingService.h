#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Drapo/Shared/Models/Events/BalanceUpdateList.h"

#include <string>

namespace Drapo::ApplicationLayer::Bank
{

// The rewarded-video advertising of the run. Main thread only.
class IAdvertisingService
{
public:
    virtual ~IAdvertisingService() = default;

    // Gives the advertising SDK the player's id (decimal text) and starts it with its ad-quality
    // service.
    virtual void Initialize(const std::string& userId) = 0;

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
