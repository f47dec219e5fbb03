#include "Views/ChallengeScreen/ChallengesScene.h"

#include "Platform/Engine/Object.h"
#include "Views/ChallengeScreen/ChallengeScreenTemplates.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

Platform::Engine::SceneSetup ChallengesScene::Setup()
{
    // Made without injection: the scene injects its objects once they all stand.
    return Platform::Engine::SceneSetup{
        {}, [](Platform::Engine::Scene&, Platform::DI::DiContainer&)
        { Platform::Engine::Object::Instantiate(ChallengeScreenTemplates::Screen()); }};
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
