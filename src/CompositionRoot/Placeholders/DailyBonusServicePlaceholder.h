#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/DailyBonus/IDailyBonusService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the daily bonus until it is built: the gift list goes nowhere.
class DailyBonusServicePlaceholder final : public Placeholder,
                                   public Api::DailyBonus::IDailyBonusService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::DailyBonus::IDailyBonusService>;

    explicit DailyBonusServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IDailyBonusService", std::move(loggerProvider))
    {
    }

    void UpdateGiftModel(const std::vector<Shared::Models::Rewards::Responses::GiftResponse>&) override
    {
        Called("UpdateGiftModel");
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
