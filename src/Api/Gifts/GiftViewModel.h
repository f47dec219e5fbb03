#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"

#include <utility>

namespace Sources::Drapo::ApplicationLayer::Gifts
{

// The tilt side of a gift's view (its tilt is the value times 15 degrees).
enum class GiftRotationSide
{
    Left = 1,
    Center = 0,
    Right = -1,
};

// One gift of a gift dialog: what it is and the stars at which it is earned (-1: no threshold).
// The grid writes the tilt side just before it shows the gift.
struct GiftViewModel
{
    double Stars = -1.0;
    ::Drapo::Shared::Models::Rewards::Responses::RewardModel Reward;
    GiftRotationSide RotationSide = GiftRotationSide::Center;
    bool ShowBorder = false;

    GiftViewModel() = default;
    GiftViewModel(::Drapo::Shared::Models::Rewards::Responses::RewardModel reward, double stars)
        : Stars(stars), Reward(std::move(reward))
    {
    }

    bool ShowStars() const { return Stars >= 0.0; }
};

} // namespace Sources::Drapo::ApplicationLayer::Gifts
