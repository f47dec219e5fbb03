#pragma once

// The platform's exception types. They mirror the runtime exceptions that the system's own code
// names and catches (cancellation, time-out, a full semaphore, invalid operation, not supported,
// bad argument), and carry what the log writer prints of an exception: its full type name, its
// message, an inner exception and a stack-trace text (empty here: C++ has none to give).
//
// System code derives its own exceptions from `Exception` and overrides `TypeName`.

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform
{

class Exception : public std::runtime_error
{
public:
    explicit Exception(std::string message, std::exception_ptr inner = nullptr);

    const std::string& Message() const { return _message; }
    const std::exception_ptr& InnerException() const { return _inner; }

    // Full type name with its namespace, as the log file writes it ("System.TimeoutException").
    virtual std::string TypeName() const { return "System.Exception"; }
    virtual std::string StackTrace() const { return {}; }

private:
    std::string _message;
    std::exception_ptr _inner;
};

#define PLATFORM_DECLARE_EXCEPTION(Name, Base, FullName, DefaultMessage)                                    \
    class Name : public Base                                                                               \
    {                                                                                                      \
    public:                                                                                                \
        explicit Name(std::string message = DefaultMessage, std::exception_ptr inner = nullptr)            \
            : Base(std::move(message), std::move(inner))                                                   \
        {                                                                                                  \
        }                                                                                                  \
        std::string TypeName() const override { return FullName; }                                         \
    }

PLATFORM_DECLARE_EXCEPTION(SystemException, Exception, "System.SystemException", "System error.");
PLATFORM_DECLARE_EXCEPTION(OperationCanceledException, SystemException, "System.OperationCanceledException",
                           "The operation was canceled.");
PLATFORM_DECLARE_EXCEPTION(TaskCanceledException, OperationCanceledException,
                           "System.Threading.Tasks.TaskCanceledException", "A task was canceled.");
PLATFORM_DECLARE_EXCEPTION(TimeoutException, SystemException, "System.TimeoutException",
                           "The operation has timed out.");
PLATFORM_DECLARE_EXCEPTION(SemaphoreFullException, SystemException, "System.Threading.SemaphoreFullException",
                           "Adding the specified count to the semaphore would cause it to exceed its maximum count.");
PLATFORM_DECLARE_EXCEPTION(InvalidOperationException, SystemException, "System.InvalidOperationException",
                           "Operation is not valid due to the current state of the object.");
PLATFORM_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "System.ObjectDisposedException",
                           "Cannot access a disposed object.");
PLATFORM_DECLARE_EXCEPTION(NullReferenceException, SystemException, "System.NullReferenceException",
                           "Object reference not set to an instance of an object.");
PLATFORM_DECLARE_EXCEPTION(NotSupportedException, SystemException, "System.NotSupportedException",
                           "Specified method is not supported.");
PLATFORM_DECLARE_EXCEPTION(NotImplementedException, SystemException, "System.NotImplementedException",
                           "The method or operation is not implemented.");
PLATFORM_DECLARE_EXCEPTION(ArgumentException, SystemException, "System.ArgumentException",
                           "Value does not fall within the expected range.");
PLATFORM_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "System.ArgumentNullException",
                           "Value cannot be null.");
PLATFORM_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "System.ArgumentOutOfRangeException",
                           "Specified argument was out of the range of valid values.");
PLATFORM_DECLARE_EXCEPTION(FormatException, SystemException, "System.FormatException",
                           "One of the identified items was in an invalid format.");
PLATFORM_DECLARE_EXCEPTION(KeyNotFoundException, SystemException, "System.Collections.Generic.KeyNotFoundException",
                           "The given key was not present in the dictionary.");
PLATFORM_DECLARE_EXCEPTION(IOException, SystemException, "System.IO.IOException", "I/O error occurred.");

// Full type name of any exception: the platform's own name for `Exception`s, the demangled C++
// name for everything else.
std::string ExceptionTypeName(const std::exception& e);
// The name without its namespace ("TimeoutException").
std::string ExceptionShortTypeName(const std::exception& e);
// The message of any exception (`Message()` for ours, `what()` otherwise).
std::string ExceptionMessage(const std::exception& e);

// True when the exception is a cancellation (`OperationCanceledException` or a subtype), which
// is an outcome and never logged as a failure by the platform layers.
bool IsCancellation(const std::exception_ptr& e);

// The exception inside `e` as a `T`, or null when it is not one. The pointer stays valid while
// `e` (or another handle to the same exception) lives.
template <typename T>
const T* TryGetException(const std::exception_ptr& e)
{
    if (!e)
        return nullptr;
    try
    {
        std::rethrow_exception(e);
    }
    catch (const T& ex)
    {
        return &ex;
    }
    catch (...)
    {
        return nullptr;
    }
}

// Runs `handler` on the exception inside `e`; non-standard exceptions are reported as a
// `std::runtime_error` with a fixed text.
template <typename F>
decltype(auto) VisitException(const std::exception_ptr& e, F&& handler)
{
    try
    {
        std::rethrow_exception(e);
    }
    catch (const std::exception& ex)
    {
        return handler(ex);
    }
    catch (...)
    {
        const std::runtime_error unknown("unknown exception");
        return handler(unknown);
    }
}

} // namespace Platform
