#pragma once

#include "Framework/Timers/BaseAsyncTimer.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"

#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Clothes
{

// An item card's countdown to the end of its discount: `timerFormat` with the total hours (more
// than a day stays in the hours), the minutes and the seconds, each in its own format. With
// `wholeHours` the hours are counted whole (25 h 59 min reads 25); a time that has run out reads
// as zero.
class FlashSaleTimer final : public ::Framework::Timers::BaseAsyncTimer
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> timerText;
    float updateRateSeconds = 0.0f;
    std::string timerFormat = "{0}:{1}:{2}";
    std::string hoursFormat = "{00}";
    std::string minutesFormat = "{00}";
    std::string secondsFormat = "{00}";
    bool wholeHours = false;

    // Replaces the format and redraws at once with the time left to the finish date.
    void SetFormat(std::string format);
    void ApplyFormat(Platform::TimeSpan remaining) override;

protected:
    float UpdateRateSeconds() const override { return updateRateSeconds; }
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Clothes
