/*
 * Turns a transport outcome into an exception_ptr that another thread can rethrow; Error is used
 * only for a failure, and a cancel drops Message.
 */
#include "Platform/Net/Transport/TransportResult.h"

namespace Platform::Net
{

std::exception_ptr TransportResult::ToException() const
{
    switch (Status)
    {
    case Outcome::Ok:
        return nullptr;
    case Outcome::Cancelled:
        return std::make_exception_ptr(OperationCanceledException());
    case Outcome::TimedOut:
        return std::make_exception_ptr(TimeoutException(Message));
    case Outcome::Failed:
        break;
    }
    return std::make_exception_ptr(NetworkException(Error, Message));
}

} // namespace Platform::Net
