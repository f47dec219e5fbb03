#include "Views/Tutorial/TutorialScene.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Object.h"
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
        [installer](Platform::Engine::Scene&, Platform::DI::DiContainer&)
        {
            Platform::Engine::Object::Instantiate(TutorialSceneTemplates::Scene());
            if (*installer)
                (*installer)->Start();
        }};
}

} // namespace Drapo::PresentationLayer::Views::Tutorial
