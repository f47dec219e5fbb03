/*
 * Passes each log call on to a list of handlers, one after another on the calling thread. A
 * handler's exception is caught, given to the crash reporter by ReportHandlerFailure, and the loop
 * goes on.
 */
#include "Framework/Logger/CompositeLogHandler.h"

namespace Framework::Logger
{

CompositeLogHandler::CompositeLogHandler(std::shared_ptr<Drapo::Api::Firebase::ICrashlytics> crashlytics,
                                         std::vector<std::shared_ptr<Platform::ILogHandler>> handlers)
    : _crashlytics(std::move(crashlytics)), _handlers(std::move(handlers))
{
}

void CompositeLogHandler::LogFormat(Platform::LogType type, const Platform::ILogContext* context,
                                    std::string_view format, std::span<const std::string> args)
{
    for (const auto& handler : _handlers)
    {
        // The try stands inside the loop: around it, the first handler to throw would cut off
        // those after it.
        try
        {
            handler->LogFormat(type, context, format, args);
        }
        catch (...)
        {
            ReportHandlerFailure();
        }
    }
}

void CompositeLogHandler::LogException(const std::exception_ptr& exception,
                                       const Platform::ILogContext* context)
{
    for (const auto& handler : _handlers)
    {
        try
        {
            handler->LogException(exception, context);
        }
        catch (...)
        {
            ReportHandlerFailure();
        }
    }
}

void CompositeLogHandler::ReportHandlerFailure() noexcept
{
    // Called inside the handler's catch block: the exception in flight is the handler's.
    try
    {
        // Without a crash reporter the failure is dropped. The reporter's own exception has to be
        // caught here, as one leaving a noexcept function ends the program.
        if (_crashlytics)
            _crashlytics->LogException(std::current_exception());
    }
    catch (...)
    {
        // Nothing is left to report a failing crash reporter to.
    }
}

} // namespace Framework::Logger
