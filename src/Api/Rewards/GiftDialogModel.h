#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Engine/Color.h"
#include "Platform/Text/EnumTraits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::Api::Rewards
{

// The tilt side of a gift on screen; the tilt in degrees is the value times 15.
enum class GiftRotationSide : std::int32_t
{
    Right = -1,
    Center = 0,
    Left = 1,
};

constexpr auto EnumMembers(GiftRotationSide)
{
    using enum GiftRotationSide;
    return Platform::Text::Enumeration<GiftRotationSide>({
        {Right, "Right"},
        {Center, "Center"},
        {Left, "Left"},
    });
}

// One gift of a gift or level-up dialog: the reward and the stars threshold it stands for (-1
// for none). A grid writes the tilt side into the gifts it places just before it shows each, and
// the card grid borders the gifts without a threshold.
struct GiftViewModel
{
    Shared::Models::Rewards::Responses::RewardModel Reward;
    double Stars = -1;
    Rewards::GiftRotationSide GiftRotationSide = Rewards::GiftRotationSide::Center;
    bool ShowBorder = false;

    GiftViewModel() = default;
    GiftViewModel(Shared::Models::Rewards::Responses::RewardModel reward, double stars)
        : Reward(std::move(reward)), Stars(stars)
    {
    }
    // A challenge's reward at its stars threshold (an empty reward when it has none).
    explicit GiftViewModel(const Shared::Models::Rewards::Responses::ChallengeRewardModel& reward)
        : Reward(reward.Reward.Get()), Stars(reward.StarsThreshold)
    {
    }

    bool ShowStars() const { return Stars >= 0; }
};

// What a gift or level-up dialog shows: the gifts in order, the level reached (level-up), and
// the texts and colour of the header.
struct GiftDialogModel
{
    std::vector<GiftViewModel> Gifts;
    int Level = 0;
    std::string Header;
    std::string Body;
    std::optional<Platform::Engine::Color> Color;
};

} // namespace Drapo::Api::Rewards
