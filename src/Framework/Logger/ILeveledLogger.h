#pragma once

#include "Framework/Logger/LogLevel.h"
#include "Platform/Core/IDisposable.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Framework::Logger
{

// An event's number and name in the leveled-logging interface.
struct EventId
{
    int Id = 0;
    std::string Name;
};

// The leveled-logging interface of the hub client library: one logger per category name, made by
// an `ILoggerProvider`. The entry's text is made by its formatter only when the entry is written.
class ILeveledLogger
{
public:
    using Formatter = std::function<std::string(const std::exception_ptr& exception)>;

    virtual ~ILeveledLogger() = default;

    virtual void Log(LogLevel level, const EventId& eventId, const Formatter& formatter,
                     const std::exception_ptr& exception) = 0;
    virtual bool IsEnabled(LogLevel level) const = 0;
    // A scope for the entries that follow; nothing here carries scopes.
    virtual std::shared_ptr<Platform::IDisposable> BeginScope(std::string_view state) = 0;

    // The entry of a state with its formatter (state, exception) → text.
    template <typename TState, typename F>
    void Log(LogLevel level, const EventId& eventId, const TState& state, const std::exception_ptr& exception,
             F formatter)
    {
        Log(
            level, eventId, [&state, &formatter](const std::exception_ptr& e) { return formatter(state, e); },
            exception);
    }
};

} // namespace Framework::Logger
