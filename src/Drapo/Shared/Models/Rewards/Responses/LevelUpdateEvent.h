#pragma once

#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// A level change with the rewards granted for it, carried in the server event deltas. Built only
// by its constructor (which the reader uses); the members stay writable.
struct LevelUpdateEvent final
{
    LevelUpdateEvent(int from, int to, Platform::Nullable<std::vector<UserRewardModel>> userRewardModels)
        : From(from), To(to), UserRewardModels(std::move(userRewardModels))
    {
    }

    int From;
    int To;
    Platform::Nullable<std::vector<UserRewardModel>> UserRewardModels;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("From", &LevelUpdateEvent::From),
            ReadOnly("To", &LevelUpdateEvent::To),
            ReadOnly("UserRewardModels", &LevelUpdateEvent::UserRewardModels),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
