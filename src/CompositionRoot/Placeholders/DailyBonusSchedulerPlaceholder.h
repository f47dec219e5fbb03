#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the daily bonus's scheduler until it is built: focus changes schedule nothing.
class DailyBonusSchedulerPlaceholder final : public Placeholder,
    public Api::DailyBonus::IDailyBonusScheduler
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::DailyBonus::IDailyBonusScheduler>;

    explicit DailyBonusSchedulerPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IDailyBonusScheduler", std::move(loggerProvider))
    {
    }

    void FocusHasChanged(bool) override { Called("FocusHasChanged"); }
    void UpdateModel(const std::vector<Shared::Models::Rewards::Responses::GiftResponse>&) override { Called("UpdateModel"); }
};

} // namespace Drapo::CompositionRoot::Placeholders
