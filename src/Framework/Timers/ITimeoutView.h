#pragma once

#include "Framework/Timers/TimeoutModel.h"

namespace Framework::Timers
{

// The timeout label as its presenter drives it.
class ITimeoutView
{
public:
    virtual ~ITimeoutView() = default;

    // Starts counting down the model (replacing what was counted down); the label hides until
    // its warning minutes begin.
    virtual void SetTimeoutModel(const TimeoutModel& model) = 0;
    // Takes the label's format in the current language and shows the label.
    virtual void ShowTimer() = 0;
    // Writes the remaining time.
    virtual void Tick(double seconds) = 0;
};

} // namespace Framework::Timers
