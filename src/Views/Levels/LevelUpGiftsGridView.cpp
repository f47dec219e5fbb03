#include "Views/Levels/LevelUpGiftsGridView.h"

#include <array>

namespace Drapo::PresentationLayer::Views::Levels
{

using ::Drapo::Api::Rewards::GiftViewModel;

GiftsOrder LevelUpGiftsGridView::KindOf(const Shared::Models::Rewards::Responses::RewardModel& reward)
{
    if (reward.MakeupId)
        return GiftsOrder::Makeup;
    if (reward.HairId)
        return GiftsOrder::Hair;
    if (reward.Currency)
        return GiftsOrder::Currency;
    if (reward.TattooId)
        return GiftsOrder::Tattoo;
    return GiftsOrder::Undefined;
}

std::vector<GiftViewModel> LevelUpGiftsGridView::GetOrderedGifts(const std::vector<GiftViewModel>& gifts) const
{
    // Each gift goes in after every gift placed so far whose kind is not above its own, which
    // keeps the kinds ascending and each kind in its given order.
    std::array<std::size_t, 5> counts{};
    std::vector<GiftViewModel> ordered;
    ordered.reserve(gifts.size());
    for (const auto& gift : gifts)
    {
        const auto kind = static_cast<std::size_t>(KindOf(gift.Reward));
        std::size_t position = 0;
        for (std::size_t other = 0; other <= kind; ++other)
            position += counts[other];
        ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(position), gift);
        ++counts[kind];
    }
    return ordered;
}

} // namespace Drapo::PresentationLayer::Views::Levels
