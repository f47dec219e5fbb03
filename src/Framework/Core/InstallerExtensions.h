#pragma once

#include "Platform/DI/DiContainer.h"

namespace Framework::Core
{

// Binding extensions that the root installer chains; each returns the container it was given.
class InstallerExtensions
{
public:
    // IAssets → Assets, a single instance.
    static Platform::DI::DiContainer& BindAssets(Platform::DI::DiContainer& container);
    // IBackgroundTimeTracker → BackgroundTimeTracker, a single instance.
    static Platform::DI::DiContainer& BindBackgroundTracker(Platform::DI::DiContainer& container);
    // IAsyncLocker → SemaphoreSlimAsyncLocker, transient: every object that asks gets its own lock.
    static Platform::DI::DiContainer& BindAsyncOperations(Platform::DI::DiContainer& container);
};

} // namespace Framework::Core
