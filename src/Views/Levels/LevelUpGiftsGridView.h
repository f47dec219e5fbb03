#pragma once

#include "Views/Gifts/GiftsGridView.h"

namespace Drapo::PresentationLayer::Views::Levels
{

// The kinds of level-up gifts, in the order the grid lays them out (lowest first).
enum class GiftsOrder
{
    Makeup = 4,
    Hair = 3,
    Tattoo = 2,
    Currency = 1,
    Undefined = 0,
};

// The level-up dialog's grid: gifts by kind (clothes and stickers, then currencies, tattoos, hair
// and make-up), each kind in its given order.
class LevelUpGiftsGridView : public Gifts::GiftsGridView
{
public:
    // Make-up before hair before currency before tattoo; anything else is Undefined.
    static GiftsOrder KindOf(const Shared::Models::Rewards::Responses::RewardModel& reward);

    std::vector<::Drapo::Api::Rewards::GiftViewModel>
    GetOrderedGifts(const std::vector<::Drapo::Api::Rewards::GiftViewModel>& gifts) const override;
};

} // namespace Drapo::PresentationLayer::Views::Levels
