#pragma once

#include "Framework/Timers/BaseAsyncTimer.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"

#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

// The countdown label to the streak's break: hours (whole days not shown), minutes and seconds,
// each written with its own number format, in `timerFormat`'s {0}, {1} and {2}.
class StreakTimer : public Framework::Timers::BaseAsyncTimer
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> timerText;
    float updateRateSeconds = 1.0f;
    std::string timerFormat = "<sprite=0 tint=1>{0}:{1}:{2}";
    std::string hoursFormat = "{00}";
    std::string minutesFormat = "{00}";
    std::string secondsFormat = "{00}";

    // Replaces the format and writes the time from the server clock's now to the finish at once.
    void SetFormat(std::string format);

    // A custom number format: each 0 is a digit, padded with zeros; every other character is
    // copied. Digits beyond the placeholders go before the first one; a format without a 0 writes
    // the number after its text.
    static std::string FormatNumber(int value, const std::string& format);
    // The text for a remaining time.
    std::string Text(Platform::TimeSpan remaining) const;

protected:
    float UpdateRateSeconds() const override { return updateRateSeconds; }
    void ApplyFormat(Platform::TimeSpan remaining) override;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
