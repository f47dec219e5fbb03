/*
 * Describes the scene's load as two callbacks, one for the container and one for the objects,
 * which share a single installer.
 */
#include "Views/DressUp/DressUpScene.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Object.h"
#include "Views/DressUp/DressUpInstaller.h"
#include "Views/DressUp/DressUpSceneTemplates.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp
{

Platform::Engine::SceneSetup DressUpScene::Setup()
{
    // One installer per load of the scene, shared by its two steps.
    auto installer = std::make_shared<std::shared_ptr<DressUpInstaller>>();
    // Both lambdas hold the same outer pointer. The first fills it, so the second finds that very
    // installer; run without the first, it would find null and skip Start.
    return Platform::Engine::SceneSetup{
        [installer](Platform::DI::DiContainer& container)
        {
            *installer = std::make_shared<DressUpInstaller>();
            container.Install(**installer);
        },
        [installer](Platform::Engine::Scene&, Platform::DI::DiContainer&)
        {
            Platform::Engine::Object::Instantiate(DressUpSceneTemplates::Scene());
            if (*installer)
                (*installer)->Start();
        }};
}

} // namespace Drapo::PresentationLayer::Views::DressUp
