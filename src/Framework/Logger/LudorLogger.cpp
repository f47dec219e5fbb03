/*
 * Maps leveled log entries onto the engine's default logger. LogTypeOf is the single place that
 * decides which levels pass, and both IsEnabled and Log go by it, so the two cannot disagree.
 */
#include "Framework/Logger/LudorLogger.h"

#include "Framework/Logger/NullLeveledLogger.h"

namespace Framework::Logger
{

LudorLogger::LudorLogger(std::string tag) : _tag(std::move(tag)) {}

std::optional<Platform::LogType> LudorLogger::LogTypeOf(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Information:
        return Platform::LogType::Log;
    case LogLevel::Warning:
        return Platform::LogType::Warning;
    case LogLevel::Error:
    case LogLevel::Critical:
        return Platform::LogType::Error;
    case LogLevel::Trace:
    case LogLevel::Debug:
    case LogLevel::None:
        break;
    }
    return std::nullopt;
}

void LudorLogger::Log(LogLevel level, const EventId&, const Formatter& formatter,
                      const std::exception_ptr& exception)
{
    const auto type = LogTypeOf(level);
    // Returning here keeps the formatter from running for a dropped level: a Debug entry costs no
    // text building. Past this line the type holds a value, which the dereference below relies on.
    if (!type || !IsEnabled(level))
        return;
    auto& logger = Platform::DefaultLogger();
    logger.Log(*type, _tag, formatter ? formatter(exception) : std::string());
    if (exception)
        logger.LogException(exception);
}

bool LudorLogger::IsEnabled(LogLevel level) const
{
    return LogTypeOf(level).has_value();
}

std::shared_ptr<Platform::IDisposable> LudorLogger::BeginScope(std::string_view)
{
    return NullLeveledLogger::Instance()->BeginScope({});
}

} // namespace Framework::Logger
