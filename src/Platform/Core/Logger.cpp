#include "Platform/Core/Logger.h"

#include <cstdio>

#include "Platform/Core/Exceptions.h"

namespace Platform
{

Logger::Logger(std::shared_ptr<ILogHandler> handler) : _handler(std::move(handler)) {}

void Logger::Log(LogType type, const std::string& message)
{
    const std::string args[] = {message};
    LogFormat(type, nullptr, "{0}", args);
}

void Logger::Log(LogType type, const std::string& tag, const std::string& message)
{
    const std::string args[] = {tag, message};
    LogFormat(type, nullptr, "{0}: {1}", args);
}

void Logger::LogFormat(LogType type, const ILogContext* context, std::string_view format,
                       std::span<const std::string> args)
{
    auto handler = Handler();
    if (handler)
        handler->LogFormat(type, context, format, args);
}

void Logger::LogException(const std::exception_ptr& exception, const ILogContext* context)
{
    auto handler = Handler();
    if (handler)
        handler->LogException(exception, context);
}

std::shared_ptr<ILogHandler> Logger::Handler() const
{
    std::lock_guard lock(_mutex);
    return _handler;
}

void Logger::SetHandler(std::shared_ptr<ILogHandler> handler)
{
    std::lock_guard lock(_mutex);
    _handler = std::move(handler);
}

void StderrLogHandler::LogFormat(LogType type, const ILogContext* context, std::string_view format,
                                 std::span<const std::string> args)
{
    std::string text = FormatPlaceholders(format, args);
    std::string prefix = context ? "[" + context->LogContextName() + "] " : std::string();
    std::lock_guard lock(_mutex);
    std::fprintf(stderr, "%s: %s%s\n", LogTypeName(type), prefix.c_str(), text.c_str());
    std::fflush(stderr);
}

void StderrLogHandler::LogException(const std::exception_ptr& exception, const ILogContext* context)
{
    std::string text = DescribeException(exception);
    std::string prefix = context ? "[" + context->LogContextName() + "] " : std::string();
    std::lock_guard lock(_mutex);
    std::fprintf(stderr, "Exception: %s%s\n", prefix.c_str(), text.c_str());
    std::fflush(stderr);
}

namespace
{
std::shared_ptr<Logger>& DefaultLoggerSlot()
{
    static auto logger = std::make_shared<Logger>(std::make_shared<StderrLogHandler>());
    return logger;
}
} // namespace

ILogger& DefaultLogger()
{
    return *DefaultLoggerSlot();
}

std::shared_ptr<ILogger> DefaultLoggerShared()
{
    return DefaultLoggerSlot();
}

void ResetDefaultLogger()
{
    DefaultLoggerSlot()->SetHandler(std::make_shared<StderrLogHandler>());
}

const char* LogTypeName(LogType type)
{
    switch (type)
    {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

std::string FormatPlaceholders(std::string_view format, std::span<const std::string> args)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i)
    {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{')
        {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}')
        {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{')
        {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i < 8)
            {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < format.size() && format[j] == '}' && index < args.size())
            {
                out += args[index];
                i = j;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string DescribeException(const std::exception_ptr& exception)
{
    if (!exception)
        return "(null exception)";
    std::string text;
    std::exception_ptr current = exception;
    for (int depth = 0; current && depth < 16; ++depth)
    {
        std::exception_ptr inner;
        VisitException(current, [&](const std::exception& e) {
            if (depth > 0)
                text += " ---> ";
            text += ExceptionTypeName(e);
            std::string message = ExceptionMessage(e);
            if (!message.empty())
                text += ": " + message;
            if (auto* own = dynamic_cast<const Exception*>(&e))
                inner = own->InnerException();
        });
        current = inner;
    }
    return text;
}

} // namespace Platform
