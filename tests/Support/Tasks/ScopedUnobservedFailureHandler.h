#pragma once

#include "Platform/Tasks/UnobservedExceptions.h"
#include "Support/ScopedSetting.h"

namespace Support
{

// The handler of failures nobody observed, for a scope (an empty one for the default, which logs).
class ScopedUnobservedFailureHandler : public ScopedSetting<Platform::UnobservedExceptionHandler>
{
public:
    explicit ScopedUnobservedFailureHandler(Platform::UnobservedExceptionHandler handler)
        : ScopedSetting(Platform::CurrentUnobservedExceptionHandler, Platform::SetUnobservedExceptionHandler,
                        std::move(handler))
    {
    }
};

} // namespace Support
