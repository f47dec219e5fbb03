#pragma once

#include "Framework/Logger/ILeveledLogger.h"
#include "Platform/Core/Logger.h"

#include <optional>
#include <string>

namespace Framework::Logger
{

// Leveled logging written to the engine's default logger under the category name as its tag:
// Information as a plain line, Warning as a warning, Error and Critical as errors; Trace, Debug
// and None are dropped. An entry with an exception is followed by the exception's record.
class LudorLogger final : public ILeveledLogger
{
public:
    explicit LudorLogger(std::string tag);

    // The log type of a level, or none for a level that is dropped.
    static std::optional<Platform::LogType> LogTypeOf(LogLevel level);

    void Log(LogLevel level, const EventId& eventId, const Formatter& formatter,
             const std::exception_ptr& exception) override;
    bool IsEnabled(LogLevel level) const override;
    std::shared_ptr<Platform::IDisposable> BeginScope(std::string_view state) override;

    using ILeveledLogger::Log;

private:
    std::string _tag;
};

} // namespace Framework::Logger
