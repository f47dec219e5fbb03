#pragma once

#include <exception>
#include <string>

#include "Platform/Net/NetworkException.h"

namespace Platform::Net
{

// How a transport step ended, as the network thread reports it. Turned into the caller's
// exception on the main thread (`ToException`), so no library error crosses the room's edge.
struct TransportResult
{
    enum class Outcome
    {
        Ok,
        Cancelled,
        TimedOut,
        Failed,
    };

    Outcome Status = Outcome::Ok;
    NetworkError Error = NetworkError::ConnectionClosed;
    // Names the redacted address and the step; never a query, a body or a header value.
    std::string Message;

    bool Ok() const { return Status == Outcome::Ok; }

    static TransportResult Success() { return {}; }
    static TransportResult Cancel() { return {Outcome::Cancelled, NetworkError::ConnectionClosed, {}}; }
    static TransportResult Timeout(std::string message)
    {
        return {Outcome::TimedOut, NetworkError::ConnectionClosed, std::move(message)};
    }
    static TransportResult Failure(NetworkError error, std::string message)
    {
        return {Outcome::Failed, error, std::move(message)};
    }

    // OperationCanceledException, TimeoutException or NetworkException; null for success.
    std::exception_ptr ToException() const;
};

} // namespace Platform::Net
