#pragma once

#include "Platform/Core/Exceptions.h"

namespace Platform::DI
{

// The container could not provide what was asked: no binding, more than one binding, a cycle, a
// binding without a source, a factory that gave nothing. The message names the types involved.
// It is an invalid operation, so handlers of `InvalidOperationException` see it too.
PLATFORM_DECLARE_EXCEPTION(InjectionException, InvalidOperationException, "Platform.DI.InjectionException",
                           "The container could not provide a dependency.");

} // namespace Platform::DI
