/*
 * Forwards platform log calls to one leveled logger. The tagged and formatted forms both reduce
 * their input to a single text and end in the plain form, which maps the type to a level;
 * exceptions take their own path so that the logger receives the exception object too.
 */
#include "Drapo/Client/Detail/LeveledLoggerAdapter.h"

namespace Drapo::Client::Detail
{

namespace
{

Framework::Logger::LogLevel LevelOf(Platform::LogType type)
{
    switch (type)
    {
    case Platform::LogType::Log:
        return Framework::Logger::LogLevel::Information;
    case Platform::LogType::Warning:
        return Framework::Logger::LogLevel::Warning;
    case Platform::LogType::Error:
    case Platform::LogType::Assert:
    case Platform::LogType::Exception:
        return Framework::Logger::LogLevel::Error;
    }
    // Reached only by a value outside the enumerators, which is logged as an error rather than
    // dropped.
    return Framework::Logger::LogLevel::Error;
}

} // namespace

LeveledLoggerAdapter::LeveledLoggerAdapter(std::shared_ptr<Framework::Logger::ILeveledLogger> logger,
                                           std::string category)
    : _logger(std::move(logger)), _category(std::move(category))
{
}

void LeveledLoggerAdapter::Log(Platform::LogType type, const std::string& message)
{
    // The lambda borrows the message, so the logger has to call it before this method returns. A
    // logger that throws does not disturb the code that logs.
    try
    {
        _logger->Log(LevelOf(type), {}, [&message](const std::exception_ptr&) { return message; }, nullptr);
    }
    catch (...)
    {
    }
}

void LeveledLoggerAdapter::Log(Platform::LogType type, const std::string& tag, const std::string& message)
{
    // With the category "HubConnection", the tag "HubConnection" and the text "open" give "open";
    // the tag "Net" gives "Net: open".
    Log(type, tag == _category ? message : tag + ": " + message);
}

void LeveledLoggerAdapter::LogFormat(Platform::LogType type, const Platform::ILogContext*, std::string_view format,
                                     std::span<const std::string> args)
{
    Log(type, Platform::FormatPlaceholders(format, args));
}

void LeveledLoggerAdapter::LogException(const std::exception_ptr& exception, const Platform::ILogContext*)
{
    try
    {
        _logger->Log(
            Framework::Logger::LogLevel::Error, {},
            [](const std::exception_ptr& e) { return Platform::DescribeException(e); }, exception);
    }
    catch (...)
    {
    }
}

} // namespace Drapo::Client::Detail
