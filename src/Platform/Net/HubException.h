#pragma once

#include <string>

#include "Platform/Core/Exceptions.h"

namespace Platform::Net
{

// A failure the hub server reported: its message is the server's error text, as sent (a
// Completion's "error", or a refused handshake's).
class HubException : public Exception
{
public:
    explicit HubException(std::string message, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner))
    {
    }
    std::string TypeName() const override { return "Platform.Net.HubException"; }
};

} // namespace Platform::Net
