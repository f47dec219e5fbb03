#pragma once

#include "Platform/Core/Exceptions.h"

#include <string>

namespace Framework::Logger
{

// The extra record of an error line for the crash reporter: the line's text, the failure's detail
// and its stack, in one message. The log file never writes it (the line and the exception are
// already there); the crash sink and the capture scopes take it like any other exception.
class TraceException : public Platform::Exception
{
public:
    explicit TraceException(std::string message) : Platform::Exception(std::move(message)) {}

    std::string TypeName() const override { return "Framework.Logger.TraceException"; }
};

} // namespace Framework::Logger
