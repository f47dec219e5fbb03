#pragma once

#include "Framework/Timers/TimerFormatType.h"
#include "Platform/Engine/Color.h"

#include <cstdint>
#include <string>

namespace Framework::Timers
{

// The settings of one timeout label, set by the label's template.
struct TimeoutParameters
{
    // The key of the label's text: a format whose {0} takes the time.
    std::string localizationKey;
    // Whether the time is written in `timeTextColor`.
    bool isColorApplied = false;
    Platform::Engine::Color timeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    // How many minutes before the end the label shows; 0 shows it at once.
    int32_t warningMinutes = 0;
    Timers::TimerFormatType timerFormatType = Timers::TimerFormatType::Streaks;

    const std::string& LocalizationKey() const { return localizationKey; }
    bool IsColorApplied() const { return isColorApplied; }
    Platform::Engine::Color TimeTextColor() const { return timeTextColor; }
    int32_t WarningMinutes() const { return warningMinutes; }
    Timers::TimerFormatType TimerFormatType() const { return timerFormatType; }
};

} // namespace Framework::Timers
