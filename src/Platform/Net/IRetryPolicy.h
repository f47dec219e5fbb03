#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "Platform/Core/TimeSpan.h"

namespace Platform::Net
{

// What a retry policy is told before each automatic reconnection attempt of one loss.
struct RetryContext
{
    // Attempts already made for this loss: 0 before the first.
    int64_t PreviousRetryCount = 0;
    // Time since the connection was lost (main thread's real-time clock).
    TimeSpan ElapsedTime;
    // Why the connection was lost, or why the last attempt failed.
    std::exception_ptr RetryReason;
};

// Decides whether and when a lost hub connection tries again: the delay before the next
// attempt, or none to stop (the connection then ends Disconnected). Called on the main thread.
class IRetryPolicy
{
public:
    virtual ~IRetryPolicy() = default;
    virtual std::optional<TimeSpan> NextRetryDelay(const RetryContext& context) = 0;
};

} // namespace Platform::Net
