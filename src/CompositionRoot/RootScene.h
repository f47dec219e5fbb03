#pragma once

// The run's scenes in code: the host's start hook shows the start-up scene, whose bar loads the
// root scene; when the root scene activates, its objects are made (the sprite camera rendering
// into a texture, the event system, the main camera, the splash's canvas, the progress cards' and
// the popups' layers, the context installer and the entry point) and its context fills the root
// container (the context installer, the view pools, the popup hub, the dialog system), starts it,
// and injects the splash, the layers and the entry point, whose start on the next frame boots the
// game. The context lives on an object of the root scene and owns
// the container: destroying it disposes the container. Main thread only.

#include "CompositionRoot/LaunchOptions.h"
#include "Platform/DI/Forward.h"
#include "Platform/Engine/Forward.h"

#include <memory>

namespace Drapo::CompositionRoot
{

class RootScene
{
public:
    static constexpr const char* ContextObjectName = "RootContext";

    // The host's start hook: keeps the command line's options and shows the start-up scene.
    void Start(Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options);

    // Null until started.
    const LaunchOptions* Options() const { return _options.get(); }

    // Makes the root scene's objects and fills and starts its container (what the root scene's
    // activation runs). A binding that fails to resolve throws, naming the contract.
    static void Build(std::shared_ptr<const LaunchOptions> options);

    // The root scene's data after the context installer: the view pools, the popup hub with its
    // settings, the dialog system with the game's dialog templates, the messaging settings and the
    // body pictures.
    static void InstallSceneData(Platform::DI::DiContainer& container);

private:
    std::shared_ptr<const LaunchOptions> _options;
};

} // namespace Drapo::CompositionRoot
