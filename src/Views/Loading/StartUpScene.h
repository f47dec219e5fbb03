#pragma once

#include "Platform/Engine/SceneManager.h"

namespace Drapo::PresentationLayer::Views::Loading
{

// The start-up scene the host shows first: a full-screen backdrop with the start-up bar across
// the lower third of the screen, driven by its SceneProgressLoader, which loads the root scene.
class StartUpScene
{
public:
    static constexpr const char* SceneName = "StartUp";
    static constexpr const char* BarName = "ProgressBar";

    static Platform::Engine::SceneSetup Setup();
};

} // namespace Drapo::PresentationLayer::Views::Loading
