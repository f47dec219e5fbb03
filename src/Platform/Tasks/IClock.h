#pragma once

#include "Platform/Core/TimeSpan.h"

namespace Platform
{

// A monotonic clock: the time since some fixed origin, never going back. The frame driver reads
// it once per frame (and for the real time); the app uses the real clock, tests a virtual one.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual TimeSpan Now() const = 0;
};

} // namespace Platform
