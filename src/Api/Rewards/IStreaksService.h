#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"

#include <memory>

namespace Drapo::Api::Rewards
{

// The player's challenge streaks as the server last sent them. Main thread only.
class IStreaksService
{
public:
    virtual ~IStreaksService() = default;

    // Null until the server has sent the player's streaks.
    virtual std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel> LocalUserStreak() const = 0;
};

} // namespace Drapo::Api::Rewards
