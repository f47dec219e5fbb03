#include "Views/Gifts/GiftsGridView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Gifts
{

using ::Drapo::Api::Rewards::GiftViewModel;

GiftsGridView& GiftsGridView::ShowAnimations(bool showAnimations, bool useDelay)
{
    _showAnimations = showAnimations;
    _useDelayBetweenRewards = useDelay;
    return *this;
}

std::vector<GiftViewModel> GiftsGridView::GetOrderedGifts(const std::vector<GiftViewModel>& gifts) const
{
    std::vector<GiftViewModel> ordered = gifts;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const GiftViewModel& a, const GiftViewModel& b) { return a.Stars > b.Stars; });
    return ordered;
}

Platform::Task<> GiftsGridView::Show(const std::vector<GiftViewModel>& gifts)
{
    Clear();
    Platform::Engine::Transform* parent = parentTransform.Get();
    if (parent == nullptr)
        parent = &GetTransform();
    const std::vector<GiftViewModel> ordered = GetOrderedGifts(gifts);
    const int count = static_cast<int>(ordered.size());
    const int columns = std::max(1, std::min(columnsNum, count));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index)
    {
        const int row = index / columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const int column = index % columns;
        auto& card = Bank::RewardCard::BaseRewardCard::Build(*parent, cardSize);
        auto& rect = static_cast<Platform::Engine::RectTransform&>(card.GetTransform());
        rect.SetAnchoredPosition({(static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * horizontalOffset,
                                  (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * verticalOffset});
        card.Show(ordered[static_cast<std::size_t>(index)].Reward);
        _active.emplace_back(card);
    }
    return Platform::Task<>::CompletedTask();
}

void GiftsGridView::Clear()
{
    for (auto& card : _active)
        if (auto* alive = card.Get())
        {
            alive->GetGameObject().SetActive(false);
            Platform::Engine::Object::Destroy(alive->GetGameObject());
        }
    _active.clear();
}

Platform::Task<> GiftsGridView::CollectRewards()
{
    return Platform::Task<>::CompletedTask();
}

} // namespace Drapo::PresentationLayer::Views::Gifts
