/*
 * Toggles the placeholder from the cards service's stream of open challenges, subscribing once in
 * Start; Construct has to run before that.
 */
#include "Views/ChallengeScreen/VerticalLayoutUpcomingChallengesOffset.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

void VerticalLayoutUpcomingChallengesOffset::Construct(
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards)
{
    _cards = std::move(cards);
}

void VerticalLayoutUpcomingChallengesOffset::Start()
{
    // Without the service there is no subscription, and the placeholder keeps the state it had.
    if (!_cards)
        return;
    using ChallengeList = ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService::ChallengeList;
    // Ends with the component: the placeholder handle is checked at every list.
    _cards->OpenChallenges()
        .Subscribe(
            [placeholder = upcomingChallengePlaceholder](const std::shared_ptr<const ChallengeList>& list)
            {
                if (!list)
                    return;
                // An empty list shows the placeholder; a list with even one challenge hides it.
                if (auto* object = placeholder.Get())
                    object->SetActive(list->empty());
            })
        .AddTo(*this);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
