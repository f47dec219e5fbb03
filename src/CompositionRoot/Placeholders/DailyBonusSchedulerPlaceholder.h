/*
 * Accepts focus changes and gift lists without scheduling anything, and exposes the bonus's
 * availability as a stream over a property that stays false.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Platform/Rx/ReactiveProperty.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the daily bonus's scheduler until it is built: focus changes schedule nothing;
// the bonus is never available.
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
    // The gifts are ignored: a list of three and an empty list both leave the availability as it
    // was.
    void UpdateModel(const std::vector<Shared::Models::Rewards::Responses::GiftResponse>&) override { Called("UpdateModel"); }
    Platform::Rx::Observable<bool> DailyAvailability() const override
    {
        Called("DailyAvailability");
        return _available.AsObservable();
    }

private:
    // Starts as false and is not set again by any method here, so no subscriber is ever told true.
    Platform::Rx::ReactiveProperty<bool> _available{false};
};

} // namespace Drapo::CompositionRoot::Placeholders
