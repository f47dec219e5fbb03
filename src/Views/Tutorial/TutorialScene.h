#pragma once

#include "Platform/Engine/SceneManager.h"
#include "Views/Common/BaseInstaller.h"

namespace Drapo::PresentationLayer::Views::Tutorial
{

// The tutorial scene's installer. The scene binds nothing of its own: its panels take the
// application's services from the containers above it.
class TutorialSceneInstaller final : public BaseInstaller
{
public:
    void Start() override {}
};

// The home screen of a player in the tutorial: its installer runs on the scene's container, then
// its objects (TutorialSceneTemplates::Scene) are made, their canvas given to `ICanvasService` as
// the home screen's; the scene injects them afterwards.
class TutorialScene
{
public:
    static constexpr const char* SceneName = "TutorialScene";

    static Platform::Engine::SceneSetup Setup();
};

} // namespace Drapo::PresentationLayer::Views::Tutorial
