#pragma once

#include "Platform/Core/DateTime.h"

#include <memory>

namespace Platform::Engine
{

// A source of the device's date and time: UTC and local. Implementations are safe on any thread
// (loggers read the date).
class IWallClock
{
public:
    virtual ~IWallClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime Now() const = 0;
};

// The system's clock: the device's date and time as the operating system has them.
class SystemWallClock final : public IWallClock
{
public:
    DateTime UtcNow() const override;
    DateTime Now() const override;
};

// The device's date and time as the game reads them (countdowns on the device's clock, the
// background periods, log file names). The source is the system clock unless replaced (tests put
// a `VirtualWallClock` that follows their frame clock). Safe on any thread.
class WallClock
{
public:
    // A UTC date-time.
    static DateTime UtcNow();
    // A local date-time.
    static DateTime Now();

    // Replaces the source; null puts the system clock back.
    static void SetSource(std::shared_ptr<IWallClock> source);
    static std::shared_ptr<IWallClock> Source();
};

} // namespace Platform::Engine
