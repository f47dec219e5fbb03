#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Bank/IAdvertisingService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the rewarded video's gift dialog until the ads are built: an empty gift list.
class RewardDialogServicePlaceholder final : public Placeholder,
                                   public ApplicationLayer::Bank::IRewardDialogService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Bank::IRewardDialogService>;

    explicit RewardDialogServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IRewardDialogService", std::move(loggerProvider))
    {
    }

    Api::Rewards::GiftDialogModel GetAdsGiftDialogModel(const Shared::Models::Events::BalanceUpdateList&) const override
    {
        Called("GetAdsGiftDialogModel");
        return {};
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
