#pragma once

// The one place a failure nobody observed ends up: a forgotten task that failed, an exception
// thrown by work posted to the main thread, a cancellation callback that threw from a timer.
// The handler is process-wide and replaceable (the framework installs its own); the default
// writes the exception through `DefaultLogger()`. Cancellations are outcomes, never failures:
// they are not reported. Reporting never throws, and nothing here terminates the process.

#include <exception>
#include <functional>

namespace Platform
{

using UnobservedExceptionHandler = std::function<void(const std::exception_ptr&)>;

// Replaces the handler; an empty handler puts the default back. Callable from any thread.
void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler);
// The handler set, or an empty one for the default. Callable from any thread.
UnobservedExceptionHandler CurrentUnobservedExceptionHandler();

// Hands `exception` to the handler unless it is null or a cancellation. Callable from any thread;
// the handler runs on the calling thread (the task layer reports from the main thread).
void ReportUnobservedException(const std::exception_ptr& exception);

} // namespace Platform
