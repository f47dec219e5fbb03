#pragma once

#include "Platform/Core/Exceptions.h"

#include <string>

namespace Framework::Logger
{

// A failure worth a line in the log but not a crash report: the crash sink never records it, or
// an exception derived from it.
class WarningException : public Platform::Exception
{
public:
    WarningException(std::string message, std::exception_ptr inner)
        : Platform::Exception(std::move(message), std::move(inner))
    {
    }

    std::string TypeName() const override { return "Framework.Logger.WarningException"; }
};

} // namespace Framework::Logger
