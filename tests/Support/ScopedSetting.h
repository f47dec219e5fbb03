#pragma once

// A process-wide setting (a handler, a clock, a probe, a container) changed for a scope and put
// back as it was at the scope's end. Tests change such settings only through these guards, and a
// fixture holds its guards as members: they are put back in the fixture's destructor, before a
// base fixture's teardown can call into a handler that captured the fixture. (The global resets
// run again after every test, as a safety net.)
//
//     Support::ScopedSetting<size_t> limit{Compressed<>::MaxJsonBytes, Compressed<>::SetMaxJsonBytes, 100};
//
// The core's guards follow; the rooms' own (Support/Tasks, Support/Engine, ...) are named
// instances of it too.

#include "Platform/Core/LocalTimeZone.h"
#include "Platform/Core/Logger.h"

#include <functional>
#include <memory>
#include <utility>

namespace Support
{

template <typename T> class ScopedSetting
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ScopedSetting(const Getter& get, Setter set, T value) : _set(std::move(set)), _previous(get())
    {
        _set(std::move(value));
    }
    ~ScopedSetting() { _set(std::move(_previous)); }

    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    Setter _set;
    T _previous;
};

// The default logger's handler.
class ScopedLogHandler : public ScopedSetting<std::shared_ptr<Platform::ILogHandler>>
{
public:
    explicit ScopedLogHandler(std::shared_ptr<Platform::ILogHandler> handler)
        : ScopedSetting([] { return Platform::DefaultLogger().Handler(); },
                        [](std::shared_ptr<Platform::ILogHandler> next)
                        { Platform::DefaultLogger().SetHandler(std::move(next)); },
                        std::move(handler))
    {
    }
};

// The local time zone (null for the machine's).
class ScopedLocalTimeZone : public ScopedSetting<Platform::LocalTimeZone>
{
public:
    explicit ScopedLocalTimeZone(Platform::LocalTimeZone zone)
        : ScopedSetting(Platform::CurrentLocalTimeZone, Platform::SetLocalTimeZone, std::move(zone))
    {
    }
    // A zone of a fixed offset.
    explicit ScopedLocalTimeZone(Platform::TimeSpan offset)
        : ScopedLocalTimeZone([offset](const Platform::DateTime&) { return offset; })
    {
    }
};

} // namespace Support
