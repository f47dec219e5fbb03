#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::StarPass
{

// Stars added to the running season: the count before and after the addition.
struct StarsChange
{
    float Previous = 0.0f;
    float Current = 0.0f;
};

// The season pass: its seasons, their timers and the player's progress. Main thread only.
class IStarPassService
{
public:
    virtual ~IStarPassService() = default;

    // The current season's levels by their number (`Level`), rebuilt at every notification of the
    // season; null when there is none.
    virtual std::shared_ptr<const std::map<int, Shared::Models::Rewards::Responses::StarPassSeasonLevelModel>>
    LevelsMap() const = 0;
    // The season running now; null when there is none.
    virtual std::shared_ptr<const Shared::Models::Rewards::Responses::StarPassSeasonModel> CurrentSeasonModel() const = 0;

    // Takes new seasons data (after a language change, in the new language): cancels the season
    // timer, takes the current season from the data and, when there is one, checks for a season
    // change, notifies the update, records the season and schedules the next timed update.
    virtual void SetSeasonsData(const Platform::Nullable<Shared::Models::Rewards::Responses::StarPassDataModel>& data) = 0;
    // A focus change: on a gain the season-pass data is refreshed.
    virtual Platform::Task<> FocusChanged(bool hasFocus) = 0;
    // Adds stars of a viewed challenge result to the current season.
    virtual void AddStars(float starsValue) = 0;
    // Raised, synchronously, when stars are added to the current season.
    virtual Platform::Rx::Observable<StarsChange> StarsChanged() const = 0;
    // Some level reached in the current season still has a reward to claim.
    virtual bool HasUnclaimedRewards() const = 0;
    // Raised, synchronously, when the season's rewards may have changed (stars added, a claim, a
    // new season).
    virtual Platform::Rx::Observable<Platform::Unit> RewardsUpdated() const = 0;
};

} // namespace Drapo::ApplicationLayer::StarPass
