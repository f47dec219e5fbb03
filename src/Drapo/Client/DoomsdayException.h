#pragma once

#include <exception>
#include <string>

#include "Platform/Core/Exceptions.h"

namespace Drapo::Client
{

// The error with which the account boot ends when the server rejects the stored access token of
// an account that is not deleted. Its message never holds the token. The hub client never raises
// it.
class DoomsdayException : public Platform::Exception
{
public:
    DoomsdayException() : Platform::Exception("Exception of type 'Drapo.Client.DoomsdayException' was thrown.") {}
    explicit DoomsdayException(std::string message, std::exception_ptr inner = nullptr)
        : Platform::Exception(std::move(message), std::move(inner))
    {
    }
    std::string TypeName() const override { return "Drapo.Client.DoomsdayException"; }
};

} // namespace Drapo::Client
