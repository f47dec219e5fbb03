/*
 * Keeps one process-wide clock behind a mutex and passes the static date reads on to it. The
 * system clock is made on the first read that finds none, which is also how a null source takes
 * effect.
 */
#include "Platform/Engine/WallClock.h"

#include <mutex>

namespace Platform::Engine
{

namespace
{

struct Source
{
    std::mutex mutex;
    std::shared_ptr<IWallClock> clock;
};

Source& GetSource()
{
    static Source source;
    return source;
}

std::shared_ptr<IWallClock> Current()
{
    auto& source = GetSource();
    std::lock_guard lock(source.mutex);
    if (!source.clock)
        source.clock = std::make_shared<SystemWallClock>();
    // Returns a shared pointer, so the caller reads the clock outside the lock and a replacement
    // meanwhile cannot destroy it.
    return source.clock;
}

} // namespace

DateTime SystemWallClock::UtcNow() const
{
    return DateTime::SystemUtcNow();
}

DateTime SystemWallClock::Now() const
{
    return DateTime::SystemNow();
}

DateTime WallClock::UtcNow()
{
    return Current()->UtcNow();
}

DateTime WallClock::Now()
{
    return Current()->Now();
}

void WallClock::SetSource(std::shared_ptr<IWallClock> source)
{
    auto& state = GetSource();
    std::lock_guard lock(state.mutex);
    state.clock = std::move(source);
}

std::shared_ptr<IWallClock> WallClock::Source()
{
    return Current();
}

} // namespace Platform::Engine
