/*
 * Turns a list of gifts into pooled card views and keeps them in `_active` until the next Hide.
 * Construct must run before Show, which uses the pool it looks up. Show prepares and sorts the
 * data first, then swaps the old views for new ones, and leaves their placement to the subclass
 * through UpdateArrangment.
 */
#include "Views/Gifts/BaseGrid.h"

#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Engine/GameObject.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Gifts
{

using ::Drapo::Api::Rewards::GiftViewModel;
using Shared::Models::Rewards::Responses::RewardModel;

void BaseGrid::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                         std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> rewardConverterService)
{
    _poolService = std::move(poolService);
    // A borrowed pointer; the service kept in `_poolService` must stay alive as long as it is
    // used.
    _pool = &_poolService->GetPool(PoolId());
    _rewardConverter = std::move(rewardConverterService);
}

void BaseGrid::Show(const std::vector<GiftViewModel>& giftModels)
{
    std::vector<RewardModel> rewards;
    std::vector<double> stars;
    for (const auto& gift : giftModels)
    {
        rewards.push_back(gift.Reward);
        stars.push_back(gift.Stars);
    }
    std::vector<double> preparedStars;
    const std::vector<RewardModel> prepared =
        _rewardConverter ? _rewardConverter->PrepareRewards(rewards, &stars, &preparedStars) : rewards;
    if (!_rewardConverter)
        preparedStars = stars;

    std::vector<GiftViewModel> gifts;
    for (std::size_t index = 0; index < prepared.size(); ++index)
    {
        // Preparing may change the number of rewards, so the stars come from the list prepared
        // alongside them. A reward without a matching entry gets -1, which also gives it a border.
        GiftViewModel gift(prepared[index], index < preparedStars.size() ? preparedStars[index] : -1.0);
        gift.ShowBorder = gift.Stars == -1.0;
        gifts.push_back(std::move(gift));
    }
    // Stars of 3, -1 and 1 become -1, 1, 3; being stable, the sort leaves gifts with equal stars
    // in their prepared order.
    std::stable_sort(gifts.begin(), gifts.end(),
                     [](const GiftViewModel& a, const GiftViewModel& b) { return a.Stars < b.Stars; });

    // The previous views go back first, so the pool can hand them out again below.
    Hide();
    Platform::Engine::Transform* parent = container.Get();
    for (const auto& gift : gifts)
    {
        auto& view = ViewPool::PoolExtensions::Show<GiftView>(*_pool, gift, parent);
        _active.emplace_back(view);
        view.GetTransform().SetAsFirstSibling();
        // Kept inactive until UpdateArrangment has run, so no card is seen at an unarranged
        // position.
        view.GetGameObject().SetActive(false);
    }
    UpdateArrangment();
    for (auto& view : _active)
        if (auto* placed = view.Get())
            placed->GetGameObject().SetActive(true);
}

void BaseGrid::Hide()
{
    // References whose view is already gone are skipped, and the list is emptied either way, so a
    // second call releases nothing twice.
    if (_pool != nullptr)
        for (auto& view : _active)
            if (auto* placed = view.Get())
                _pool->Release(*placed);
    _active.clear();
}

} // namespace Drapo::PresentationLayer::Views::Gifts
