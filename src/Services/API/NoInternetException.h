#pragma once

#include <string>

#include "Platform/Core/Exceptions.h"

namespace Drapo::ApplicationLayer::API
{

// Raised by the start-up when the internet is not reachable ("Internet is not reachable").
class NoInternetException : public Platform::Exception
{
public:
    explicit NoInternetException(std::string message) : Platform::Exception(std::move(message)) {}
    std::string TypeName() const override { return "Drapo.ApplicationLayer.API.NoInternetException"; }
};

} // namespace Drapo::ApplicationLayer::API
