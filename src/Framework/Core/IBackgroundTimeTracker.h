#pragma once

#include "Platform/Core/DateTimeOffset.h"

namespace Framework::Core
{

// Remembers the periods of this run during which the application was in the background (had lost
// the focus), and tells whether an operation's time span touched one of them: a server call or a
// reconnect that failed across such a period failed because the application was suspended.
class IBackgroundTimeTracker
{
public:
    virtual ~IBackgroundTimeTracker() = default;
    // Called on every focus change: a loss begins a period at the device's UTC time, a gain ends it.
    virtual void RegisterFocusChange(bool hasFocus) = 0;
    // True when the span from `operationStart` to `operationFinish` overlaps a recorded period
    // (bounds included; a period still running reaches to the end of time).
    virtual bool HappenedDuringBackgroundPeriod(const Platform::DateTimeOffset& operationStart,
                                                const Platform::DateTimeOffset& operationFinish) = 0;
};

} // namespace Framework::Core
