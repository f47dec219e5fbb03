/*
 * Turns a message and an exception into log lines of fixed shapes, sent through the given logger
 * or the default one. Warnings and cancellations become plain text lines, while errors also pass
 * the exception object on, followed by a trace record. The public error forms, and the failure
 * forms for anything but a cancellation, meet in the one private `LogErrorException`, where a null
 * tag pointer means an untagged line.
 */
#include "Framework/Logger/LoggerExtensions.h"

#include "Framework/Core/Web/WebRequestException.h"
#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Framework/Logger/TraceException.h"
#include "Platform/Core/Exceptions.h"

namespace Framework::Logger
{

namespace
{

// An `IOException` with the message "disk full" gives "IOException: disk full". Without an
// exception the text is empty, and the callers still write their second line.
std::string ShortDescription(const std::exception_ptr& exception)
{
    if (!exception)
        return {};
    return Platform::VisitException(
        exception, [](const std::exception& e)
        { return Platform::ExceptionShortTypeName(e) + ": " + Platform::ExceptionMessage(e); });
}

std::string Detail(const std::exception_ptr& exception)
{
    if (!exception)
        return {};
    return Platform::VisitException(exception,
                                    [](const std::exception& e)
                                    {
                                        // The web type is tested first because its `Error()` text
                                        // replaces the general message in the trace; the other
                                        // types fall through to that message.
                                        if (const auto* web =
                                                dynamic_cast<const Core::Web::WebRequestException*>(&e))
                                            return web->Error();
                                        return Platform::ExceptionMessage(e);
                                    });
}

std::string StackTraceOf(const std::exception_ptr& exception)
{
    // Only exceptions derived from `Platform::Exception` have a trace to read here; for another
    // type, such as `std::runtime_error`, the result is empty.
    const auto* own = Platform::TryGetException<Platform::Exception>(exception);
    return own ? own->StackTrace() : std::string();
}

} // namespace

Platform::ILogger& LoggerExtensions::FallbackIfNull(Platform::ILogger* logger)
{
    return logger ? *logger : Platform::DefaultLogger();
}

void LoggerExtensions::LogWarning(Platform::ILogger* logger, const std::string& message)
{
    FallbackIfNull(logger).Log(Platform::LogType::Warning, message);
}

void LoggerExtensions::LogError(Platform::ILogger* logger, const std::string& message)
{
    FallbackIfNull(logger).Log(Platform::LogType::Error, message);
}

void LoggerExtensions::LogWarningException(Platform::ILogger* logger, const std::exception_ptr& exception,
                                           const std::string& message)
{
    auto& target = FallbackIfNull(logger);
    target.Log(Platform::LogType::Warning, message);
    target.Log(Platform::LogType::Warning, ShortDescription(exception));
}

void LoggerExtensions::LogWarningException(Platform::ILogger* logger, const std::string& tag,
                                           const std::exception_ptr& exception, const std::string& message)
{
    auto& target = FallbackIfNull(logger);
    target.LogWarning(tag, message);
    target.LogWarning(tag, ShortDescription(exception));
}

void LoggerExtensions::LogErrorException(Platform::ILogger* logger, const std::exception_ptr& exception,
                                         const std::string& message)
{
    // `nullptr` picks the private overload taking a `const std::string*`, since a pointer
    // conversion ranks above building a `std::string`. The tagged form passes the address of its
    // argument, which is used only during the call.
    LogErrorException(logger, nullptr, exception, message);
}

void LoggerExtensions::LogErrorException(Platform::ILogger* logger, const std::string& tag,
                                         const std::exception_ptr& exception, const std::string& message)
{
    LogErrorException(logger, &tag, exception, message);
}

void LoggerExtensions::LogFailure(Platform::ILogger* logger, const std::exception_ptr& exception,
                                  const std::string& message)
{
    // Cancellation is decided before anything is written, so a cancelled task leaves no
    // breadcrumb, no exception record and no trace record.
    if (!Platform::IsCancellation(exception))
        return LogErrorException(logger, nullptr, exception, message);
    auto& target = FallbackIfNull(logger);
    target.Log(Platform::LogType::Log, message);
    target.Log(Platform::LogType::Log, ShortDescription(exception));
}

void LoggerExtensions::LogFailure(Platform::ILogger* logger, const std::string& tag,
                                  const std::exception_ptr& exception, const std::string& message)
{
    if (!Platform::IsCancellation(exception))
        return LogErrorException(logger, &tag, exception, message);
    auto& target = FallbackIfNull(logger);
    target.Log(tag, message);
    target.Log(tag, ShortDescription(exception));
}

void LoggerExtensions::LogErrorException(Platform::ILogger* logger, const std::string* tag,
                                         const std::exception_ptr& exception, const std::string& message)
{
    try
    {
        // Sent ahead of the exceptions below, so that the message is already in the breadcrumb log
        // when they are reported.
        Firebase::FirebaseServiceLocator::Instance()->Crashlytics()->Log(message);
    }
    catch (...)
    {
        // The breadcrumb is a courtesy to the crash report; the lines below still go out.
    }
    auto& target = FallbackIfNull(logger);
    if (tag)
        target.LogError(*tag, message);
    else
        target.Log(Platform::LogType::Error, message);
    // Without an exception this record is left out, but the message above and the trace record
    // below are still written.
    if (exception)
        target.LogException(exception);

    // Tag "Hub", message "Join failed", detail "timeout" and stack "at Join" give "Hub: Join
    // failed :: timeout :: at Join". An empty part keeps its separators, so without a stack the
    // text ends in " :: ".
    std::string trace = tag ? *tag + ": " + message : message;
    trace += " :: ";
    trace += Detail(exception);
    trace += " :: ";
    trace += StackTraceOf(exception);
    // Wrapped as an exception so that it takes the handlers' exception path; the file log skips
    // this type and so doesn't repeat the error.
    target.LogException(std::make_exception_ptr(TraceException(std::move(trace))));
}

} // namespace Framework::Logger
