#pragma once

#include <mutex>

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"

namespace DevServer
{

// The local server's clock: the system's UTC time, moved by a skew a test sets (a server whose
// clock disagrees with the device's) and by every fast-forward since (a server on which time
// has passed), and the moment of the last hard update of the server's data (what
// "GetLastHardUpdateDateTime" answers: 2024-01-01 UTC unless a test sets another). Thread-safe.
class ServerClock
{
public:
    Platform::DateTimeOffset UtcNow() const;

    void SetSkew(Platform::TimeSpan skew);
    void FastForward(Platform::TimeSpan amount);
    Platform::DateTimeOffset LastHardUpdate() const;
    void SetLastHardUpdate(Platform::DateTimeOffset moment);
    // Back to the system's time and the default last hard update.
    void Reset();

    static Platform::DateTimeOffset DefaultLastHardUpdate()
    {
        return Platform::DateTimeOffset(2024, 1, 1, 0, 0, 0, Platform::TimeSpan());
    }

private:
    mutable std::mutex _mutex;
    Platform::TimeSpan _skew;
    Platform::TimeSpan _forward;
    Platform::DateTimeOffset _lastHardUpdate = DefaultLastHardUpdate();
};

} // namespace DevServer
