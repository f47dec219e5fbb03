/*
 * Passes a listener's exception to the logger, skipping null and cancellations, and swallows
 * whatever the logging itself throws, as `noexcept` demands.
 */
#include "Platform/Core/ListenerList.h"

#include "Platform/Core/Exceptions.h"

namespace Platform
{

void ReportListenerFailure(ILogger& logger, const std::exception_ptr& failure,
                           const ILogContext* context) noexcept
{
    if (!failure || IsCancellation(failure))
        return;
    try
    {
        logger.LogException(failure, context);
    }
    catch (...)
    {
        // Logging never takes a raise down.
    }
}

} // namespace Platform
