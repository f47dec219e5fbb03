/*
 * Turns down each rating request while still giving callers a model and a properties object to
 * work with. Both are members of the placeholder, handed out by reference, so what is written to
 * the properties can be read back through them later.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/RateUs/IRateUsService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the rating request until it is built: the placements are off, the start counter is kept in memory.
class RateUsServicePlaceholder final : public Placeholder,
                                   public Api::RateUs::IRateUsService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::RateUs::IRateUsService>;

    explicit RateUsServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IRateUsService", std::move(loggerProvider))
    {
    }

    Platform::Task<> ShowRateUsOnSubmit() override { return Done("ShowRateUsOnSubmit"); }
    Platform::Task<> ShowRateUsOnLevelUp() override { return Done("ShowRateUsOnLevelUp"); }
    const Api::RateUs::RateUsModel& Model() const override
    {
        Called("Model");
        // Returns the member itself, not a temporary: the reference stays valid only as long as
        // this placeholder lives.
        return _model;
    }
    Api::RateUs::IRateUsProperties& RateUsProperties() override
    {
        Called("RateUsProperties");
        // Callers get a mutable reference to the one shared object, so a counter set by one caller
        // is seen by the next.
        return _properties;
    }
    bool ShowPopup(bool, Api::RateUs::RateUsPlacementType) override
    {
        Called("ShowPopup");
        // False whatever the flag and placement, telling the caller that no popup was shown.
        return false;
    }

private:
    class Properties final : public Api::RateUs::IRateUsProperties
    {
    public:
        int StartCounterPrefs() const override { return _startCounter; }
        void SetStartCounterPrefs(int value) override { _startCounter = value; }

    private:
        // Starts at 0 with each new placeholder and is not written to storage: after
        // SetStartCounterPrefs(3) a read gives 3, but a new object gives 0 again.
        int _startCounter = 0;
    };

    Api::RateUs::RateUsModel _model;
    Properties _properties;
};

} // namespace Drapo::CompositionRoot::Placeholders
