#pragma once

#include "Api/RateUs/RateUsPlacementType.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Api::RateUs
{

// One placement's switches in the rate-us configuration.
struct RateUsPlacementSettings
{
    bool Active = false;
    // The store's own prompt rather than the game's.
    bool Native = false;
};

// The rate-us configuration (the parts the start placement reads).
struct RateUsModel
{
    // The number of starts on which the start prompt may open.
    int StartCount = 0;
    RateUsPlacementSettings OnStart;
};

// The rate-us counters kept on the device.
class IRateUsProperties
{
public:
    virtual ~IRateUsProperties() = default;

    // The stored start counter ("StartCounterKey", 0 when absent).
    virtual int StartCounterPrefs() const = 0;
    virtual void SetStartCounterPrefs(int value) = 0;
};

// The rate-us prompt and its rules. Main thread only.
class IRateUsService
{
public:
    virtual ~IRateUsService() = default;

    // The rating request at the moments that may ask for it. Each completes when the request is
    // done with, at once when none is due.
    virtual Platform::Task<> ShowRateUsOnSubmit() = 0;
    virtual Platform::Task<> ShowRateUsOnLevelUp() = 0;
    virtual const RateUsModel& Model() const = 0;
    virtual IRateUsProperties& RateUsProperties() = 0;
    // Applies the rate-us rules and shows the native or the game's prompt; true when one was shown.
    virtual bool ShowPopup(bool native, RateUsPlacementType placement) = 0;
};

} // namespace Drapo::Api::RateUs
