/*
 * Reads the season pass data and accepts a season. Accepting ends without a record, so a caller
 * wanting the data afterwards has to ask for it separately.
 */
#pragma once

#include "Drapo/Shared/Models/Events/AcceptStarPassSeasonEvent.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The season pass.
class IServerStarPass
{
public:
    // Virtual, so an implementation held by this interface is destroyed completely.
    virtual ~IServerStarPass() = default;

    // GET "/api/StarPass/seasonsUserData"
    virtual Platform::Task<Models::Rewards::Responses::StarPassDataModel> GetStarPassSeasonsData() = 0;
    // POST "/api/StarPass/acceptStarPassSeason"
    virtual Platform::Task<>
    AcceptStarPassSeason(std::optional<Models::Events::AcceptStarPassSeasonEvent> request) = 0;
};

} // namespace Drapo::Shared
