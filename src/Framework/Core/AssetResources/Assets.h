#pragma once

#include "Framework/Core/AssetResources/IAssets.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/AsyncOperation.h"

#include <memory>
#include <optional>

namespace Framework::Core::AssetResources
{

// Starts the engine's unload of unused assets unless the last one is still running; it does not
// wait for the unload. Main thread only (needs the running engine).
class Assets final : public IAssets
{
public:
    static constexpr const char* LogTag = "Assets";

    explicit Assets(std::shared_ptr<Platform::ILogger> logger);

    void UnloadUnused() override;

private:
    std::shared_ptr<Platform::ILogger> _logger;
    std::optional<Platform::Engine::AsyncOperation> _ongoingUnloadUnusedAssetsOperation;
};

} // namespace Framework::Core::AssetResources
