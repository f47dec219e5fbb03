/*
 * Passes failures that no awaiter observed to one process-wide handler, or to the default logger
 * while none is set; a mutex guards the handler pointer.
 */
#include "Platform/Tasks/UnobservedExceptions.h"

#include <memory>
#include <mutex>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"

namespace Platform
{

namespace
{
std::mutex g_mutex;
std::shared_ptr<const UnobservedExceptionHandler> g_handler;
} // namespace

void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler)
{
    // An empty handler is stored as null, which brings the default logger back.
    auto next = handler ? std::make_shared<const UnobservedExceptionHandler>(std::move(handler)) : nullptr;
    std::lock_guard lock(g_mutex);
    g_handler = std::move(next);
}

UnobservedExceptionHandler CurrentUnobservedExceptionHandler()
{
    std::lock_guard lock(g_mutex);
    return g_handler ? *g_handler : UnobservedExceptionHandler();
}

void ReportUnobservedException(const std::exception_ptr& exception)
{
    if (!exception || IsCancellation(exception))
        return;
    // This shared copy keeps the handler alive while it runs outside the lock, so a handler may
    // replace itself without deadlocking on the non-recursive mutex.
    std::shared_ptr<const UnobservedExceptionHandler> handler;
    {
        std::lock_guard lock(g_mutex);
        handler = g_handler;
    }
    try
    {
        if (handler)
            (*handler)(exception);
        else
            DefaultLogger().LogException(exception);
    }
    catch (...)
    {
        // A handler that fails has nowhere left to report to; dropping it keeps the loop alive.
    }
}

} // namespace Platform
