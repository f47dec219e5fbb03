#pragma once

#include "Api/Bank/IAdvertisingService.h"
#include "Api/Localization/ILocalization.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Advertising
{

// The gift dialog of an exchanged rewarded video: one gift per currency that grew, in the
// order of the updates, under the video's header and body.
class RewardDialogService final : public Bank::IRewardDialogService
{
public:
    using Interfaces = Platform::DI::Interfaces<Bank::IRewardDialogService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Localization::ILocalization>>;

    static constexpr const char* HeaderKey = "UI/UIIronSourceGiftDialogHeader";
    static constexpr const char* BodyKey = "UI/UIIronSourceGiftDialogBody";

    explicit RewardDialogService(std::shared_ptr<Api::Localization::ILocalization> localization);

    // No updates: no gifts.
    Api::Rewards::GiftDialogModel
    GetAdsGiftDialogModel(const Shared::Models::Events::BalanceUpdateList& balanceUpdates) const override;

private:
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

} // namespace Drapo::ApplicationLayer::Advertising
