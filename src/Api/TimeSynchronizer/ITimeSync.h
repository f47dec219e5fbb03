#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Tasks/Task.h"

#include <functional>

namespace Framework::Core::TimeSynchronizer
{

// The client's clock, kept in step with the game server: every countdown, deadline and
// availability check reads the current UTC time here rather than from the device. While the
// device's clock agrees with the server's, `TimeUtcNow` is the device's UTC time; when it does
// not, it is the server's time from the last validation, advanced by the clock itself. Main
// thread only; the tasks resume on the main thread and fail with the server call's failure.
class ITimeSync
{
public:
    virtual ~ITimeSync() = default;

    // Raised after a validation that found the device's clock off.
    virtual std::function<void()> PlayerHasCheat() const = 0;
    virtual void SetPlayerHasCheat(std::function<void()> handler) = 0;
    // A UTC date-time.
    virtual Platform::DateTime TimeUtcNow() const = 0;
    // Stops the clock's own ticking; on focus gain validates again.
    virtual Platform::Task<> FocusHasChanged(bool hasFocus) = 0;
    // Asks the server for its time and decides which clock `TimeUtcNow` follows.
    virtual Platform::Task<> ValidateAndSetTime() = 0;
};

} // namespace Framework::Core::TimeSynchronizer
