/*
 * Replaces the row's cards whenever a new list arrives, taking the new cards from the same pool
 * that gets the old ones back. The row keeps handles only, so a card destroyed elsewhere is
 * skipped.
 */
#include "Views/ChallengeScreen/Upcoming/UpcomingChallengesCardsListView.h"

#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Engine/GameObject.h"

#include <utility>

namespace Drapo::Challenges::Upcoming
{

void UpcomingChallengesCardsListView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools)
{
    _pools = std::move(pools);
}

void UpcomingChallengesCardsListView::ShowUpcomingChallenges(std::shared_ptr<const ChallengeList> items)
{
    auto& pool = _pools->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
    // Released before the new cards are requested, so the pool can hand them out again. The
    // exchange empties `_cards` first, leaving no released card in it.
    for (const auto& shown : std::exchange(_cards, {}))
        if (auto* card = shown.Get())
            pool.Release(*card);
    GetGameObject().SetActive(items && !items->empty());
    if (!items)
        return;
    for (const auto& challenge : *items)
        _cards.emplace_back(PresentationLayer::Views::ViewPool::PoolExtensions::Show<UpcomingChallengeCard>(
            pool, challenge, contentHolder.Get()));
}

std::vector<UpcomingChallengeCard*> UpcomingChallengesCardsListView::Cards() const
{
    std::vector<UpcomingChallengeCard*> cards;
    // Destroyed cards are left out, so the result can be shorter than the list last shown.
    for (const auto& card : _cards)
        if (auto* alive = card.Get())
            cards.push_back(alive);
    return cards;
}

} // namespace Drapo::Challenges::Upcoming
