#pragma once

// The handle type of the streams is the platform's (Platform/Core/Disposable.h, where the rule of
// handles and owners is written); the streams name it `Rx::Disposable`.

#include "Platform/Core/Disposable.h"

namespace Platform::Rx
{
using Platform::Disposable;
using Platform::IDisposableOwner;
} // namespace Platform::Rx
