#pragma once

#include <mutex>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"

namespace DevServer
{

// The local server's clock: the system's UTC time, moved by a skew a test sets (a server whose
// clock disagrees with the device's) and by every fast-forward since (a server on which time
// has passed). Thread-safe.
class ServerClock
{
public:
    Platform::DateTimeOffset UtcNow() const;

    void SetSkew(Platform::TimeSpan skew);
    void FastForward(Platform::TimeSpan amount);
    // Back to the system's time.
    void Reset();

private:
    mutable std::mutex _mutex;
    Platform::TimeSpan _skew;
    Platform::TimeSpan _forward;
};

} // namespace DevServer
