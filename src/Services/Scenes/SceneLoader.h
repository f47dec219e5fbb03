#pragma once

#include "Platform/DI/Injection.h"
#include "Services/Scenes/ISceneLoader.h"

namespace Drapo::ApplicationLayer::Scenes
{

// The engine's scene loader: an additive scene's container is a child of the application's
// container (no extra bindings, no parent relation to the scene that asks). The engine loads only
// the root scene in single mode, and only at start-up: a single-mode load by name is
// NotSupportedException.
class SceneLoader final : public ISceneLoader
{
public:
    using Inject = Platform::DI::Constructor<>;

    Platform::Task<> LoadSceneAsync(std::string sceneName, Platform::Engine::LoadSceneMode loadMode) override;
};

} // namespace Drapo::ApplicationLayer::Scenes
