#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Engine/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace Drapo::Api::Rewards
{

// One gift of a gift or level-up dialog: the reward and the stars threshold it stands for (-1
// for none).
struct GiftViewModel
{
    Shared::Models::Rewards::Responses::RewardModel Reward;
    int Stars = -1;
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
