#pragma once

#include "Platform/Core/Logger.h"

#include <exception>
#include <string>

namespace Framework::Logger
{

// The warning and error shapes of the program's log lines. In every operation a null logger
// stands for the engine's default logger; none of them fails.
class LoggerExtensions
{
public:
    static Platform::ILogger& FallbackIfNull(Platform::ILogger* logger);

    // One untagged line.
    static void LogWarning(Platform::ILogger* logger, const std::string& message);
    static void LogError(Platform::ILogger* logger, const std::string& message);

    // Two warning lines: the message, then the exception's short type name, ": " and its message.
    // Nothing reaches the crash reporter.
    static void LogWarningException(Platform::ILogger* logger, const std::exception_ptr& exception,
                                    const std::string& message);
    static void LogWarningException(Platform::ILogger* logger, const std::string& tag,
                                    const std::exception_ptr& exception, const std::string& message);

    // In order: the message goes to the crash reporter's breadcrumb log (whether or not the crash
    // sink is enabled); an error line with the message; the exception itself; then a
    // TraceException whose text is the line's text, " :: ", the detail (a web request's error
    // text, else the exception's message), " :: " and the stack trace.
    static void LogErrorException(Platform::ILogger* logger, const std::exception_ptr& exception,
                                  const std::string& message);
    static void LogErrorException(Platform::ILogger* logger, const std::string& tag,
                                  const std::exception_ptr& exception, const std::string& message);

    // A failure as LogErrorException writes it. A cancellation is no error (a reboot or the quit
    // ended the work): two info lines, the message, then the exception's short type name, ": "
    // and its message.
    static void LogFailure(Platform::ILogger* logger, const std::exception_ptr& exception,
                           const std::string& message);
    static void LogFailure(Platform::ILogger* logger, const std::string& tag,
                           const std::exception_ptr& exception, const std::string& message);

private:
    static void LogErrorException(Platform::ILogger* logger, const std::string* tag,
                                  const std::exception_ptr& exception, const std::string& message);
};

} // namespace Framework::Logger
