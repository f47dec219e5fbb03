#include "Views/Tutorial/TutorialScene.h"

#include "Api/Scenes/ICanvasService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Views/Tutorial/TutorialSceneTemplates.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Tutorial
{

Platform::Engine::SceneSetup TutorialScene::Setup()
{
    auto installer = std::make_shared<std::shared_ptr<TutorialSceneInstaller>>();
    return Platform::Engine::SceneSetup{
        [installer](Platform::DI::DiContainer& container)
        {
            *installer = std::make_shared<TutorialSceneInstaller>();
            container.Install(**installer);
        },
        [installer](Platform::Engine::Scene&, Platform::DI::DiContainer& container)
        {
            auto& flow = Platform::Engine::Object::Instantiate(TutorialSceneTemplates::Scene());
            // The scene's canvas stands where the challenges screen's does: the way into a
            // challenge takes it away while the player dresses (it would cover the model), the way
            // back after the submission brings it again.
            if (auto* canvas = flow.GetGameObject().GetComponentInChildren<Platform::Engine::Canvas>(true))
                container.Resolve<ApplicationLayer::Scenes::ICanvasService>()->SetChallengesCanvas(canvas);
            if (*installer)
                (*installer)->Start();
        }};
}

} // namespace Drapo::PresentationLayer::Views::Tutorial
