#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

// Shows the home screen's placeholder block exactly while the open list is empty (a list not
// loaded yet changes nothing). Main thread only.
class VerticalLayoutUpcomingChallengesOffset final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> upcomingChallengePlaceholder;

    void Construct(std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards);
    using InjectMethod = Platform::DI::Method<&VerticalLayoutUpcomingChallengesOffset::Construct>;

protected:
    void Start() override;

private:
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _cards;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
