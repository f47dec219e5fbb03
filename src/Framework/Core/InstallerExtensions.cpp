/*
 * Registers the core services with the dependency container. Two are built by factory lambdas that
 * pass in a logger, while the async locker is named only by its type and its construction is left
 * to the container.
 */
#include "Framework/Core/InstallerExtensions.h"

#include "Framework/Core/AssetResources/Assets.h"
#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Framework/Core/BackgroundTimeTracker.h"

namespace Framework::Core
{

// Both log through the engine's default logger, where the system's own logger plugs in as the
// handler.
Platform::DI::DiContainer& InstallerExtensions::BindAssets(Platform::DI::DiContainer& container)
{
    // The logger is fetched inside the lambda, when the factory runs, not while binding.
    container.Bind<AssetResources::IAssets>()
        .FromMethod([] { return std::make_shared<AssetResources::Assets>(Platform::DefaultLoggerShared()); })
        .AsSingle();
    return container;
}

Platform::DI::DiContainer& InstallerExtensions::BindBackgroundTracker(Platform::DI::DiContainer& container)
{
    container.Bind<IBackgroundTimeTracker>()
        .FromMethod([] { return std::make_shared<BackgroundTimeTracker>(Platform::DefaultLoggerShared()); })
        .AsSingle();
    return container;
}

Platform::DI::DiContainer& InstallerExtensions::BindAsyncOperations(Platform::DI::DiContainer& container)
{
    // Transient because a single shared locker would make unrelated users wait for one another.
    container.Bind<Async::IAsyncLocker>().To<Async::SemaphoreSlimAsyncLocker>().AsTransient();
    return container;
}

} // namespace Framework::Core
