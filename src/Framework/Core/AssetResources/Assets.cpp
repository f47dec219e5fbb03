/*
 * Starts the engine's unload of unused assets and keeps the returned operation, so that a later
 * call can see whether it still runs.
 */
#include "Framework/Core/AssetResources/Assets.h"

#include "Platform/Engine/Resources.h"

namespace Framework::Core::AssetResources
{

Assets::Assets(std::shared_ptr<Platform::ILogger> logger) : _logger(std::move(logger)) {}

void Assets::UnloadUnused()
{
    _logger->Log(LogTag, "Initiated unload of unused assets");
    // No operation is held before the first start, so that is tested before IsDone.
    if (_ongoingUnloadUnusedAssetsOperation && !_ongoingUnloadUnusedAssetsOperation->IsDone())
    {
        _logger->LogWarning(LogTag,
                            "Unload unused assets operation is already in progress and not yet finished");
        return;
    }
    _logger->Log(LogTag, "Starting new unload unused assets operation");
    _ongoingUnloadUnusedAssetsOperation = Platform::Engine::Resources::UnloadUnusedAssets();
}

} // namespace Framework::Core::AssetResources
