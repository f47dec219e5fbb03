#pragma once

#include "Platform/Engine/SceneManager.h"

namespace Drapo::PresentationLayer::Views::DressUp
{

// The dress-up scene: its installer runs on the scene's container, then its objects (the screen's
// frame and the dressed model, DressUpSceneTemplates::Scene) are made, and the installer's start
// follows once they stand; the scene injects them afterwards.
class DressUpScene
{
public:
    static constexpr const char* SceneName = "DressUp";

    static Platform::Engine::SceneSetup Setup();
};

} // namespace Drapo::PresentationLayer::Views::DressUp
