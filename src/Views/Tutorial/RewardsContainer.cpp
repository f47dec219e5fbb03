/*
 * Fills the reward cards from the tutorial challenge: it collects the clothes rewards with their
 * catalogue prices, sorts them and shows them card by card.
 */
#include "Views/Tutorial/RewardsContainer.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Engine/GameObject.h"

#include <algorithm>
#include <string>

namespace Drapo::PresentationLayer::Views::Tutorial
{

// UpdateRewardViewCard only switches cards on, so this must run before it if cards from an earlier
// fill are to disappear.
void RewardsContainer::ForceDisableCard()
{
    for (const auto& card : rewardCards)
        if (auto* each = card.Get())
            each->GetGameObject().SetActive(false);
}

void RewardsContainer::UpdateRewardViewCard(const Shared::Models::Users::Responses::TutorialData& data)
{
    if (data.TutorialChallenge.IsNull() || !data.TutorialChallenge->Rewards || !_cacheService)
        return;
    const auto& rewards = *data.TutorialChallenge->Rewards;
    struct Priced
    {
        int id;
        int price;
    };
    std::vector<Priced> ids;
    for (const auto& reward : rewards)
    {
        if (reward.Reward.IsNull() || !reward.Reward->ClothesId)
            continue;
        const int id = *reward.Reward->ClothesId;
        const auto clothes = _cacheService->GetClothesById(id);
        if (!clothes)
        {
            Framework::Logger::LoggerExtensions::LogWarning(
                nullptr, std::string(LogTag) + ": the catalogue has no clothes " + std::to_string(id) + "; its reward is left out");
            continue;
        }
        ids.push_back({id, clothes->Price});
    }
    // Stable, so prices 100, 300, 300 on two cards show both 300s in the order the rewards list
    // them.
    std::ranges::stable_sort(ids, [](const Priced& a, const Priced& b) { return a.price > b.price; });
    for (std::size_t i = 0; i < ids.size() && i < rewardCards.size(); ++i)
    {
        auto* card = rewardCards[i].Get();
        // An empty card slot uses up its reward, which does not move on to the next card.
        if (card == nullptr)
            continue;
        // Finds a match for certain, since the ids came from these same rewards. For a repeated id
        // it is the first such reward each time.
        const auto reward = std::ranges::find_if(
            rewards, [&](const auto& each) { return !each.Reward.IsNull() && each.Reward->ClothesId == ids[i].id; });
        card->Show(*reward->Reward);
        card->DisableDescription();
        card->GetGameObject().SetActive(true);
    }
}

} // namespace Drapo::PresentationLayer::Views::Tutorial
