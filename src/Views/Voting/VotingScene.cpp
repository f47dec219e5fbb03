/*
 * Makes the voting scene's setup, whose callback instantiates the voting canvas from its template
 * and uses neither the scene nor the container passed in.
 */
#include "Views/Voting/VotingScene.h"

#include "Platform/Engine/Object.h"
#include "Views/Voting/VotingTemplates.h"

namespace Drapo::PresentationLayer::Views::Voting
{

Platform::Engine::SceneSetup VotingScene::Setup()
{
    return Platform::Engine::SceneSetup{
        {}, [](Platform::Engine::Scene&, Platform::DI::DiContainer&)
        { Platform::Engine::Object::Instantiate(VotingTemplates::Screen().GetTemplate()); }};
}

} // namespace Drapo::PresentationLayer::Views::Voting
