#pragma once

#include "Api/StarPass/IStarPassService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Support::Fakes
{

// The season pass with no season and an empty levels map until set; a focus change completes at
// once unless `onFocusChanged` hands a task; `starsChanged` raises the stars event; no reward is
// unclaimed until `hasUnclaimedRewards` says so, `rewardsUpdated` raises its event. Calls are
// logged, the queries too.
class FakeStarPassService : public Drapo::ApplicationLayer::StarPass::IStarPassService
{
public:
    using SeasonModel = Drapo::Shared::Models::Rewards::Responses::StarPassSeasonModel;
    using LevelModel = Drapo::Shared::Models::Rewards::Responses::StarPassSeasonLevelModel;
    using LevelsMapType = std::map<int, LevelModel>;
    using StarsChange = Drapo::ApplicationLayer::StarPass::StarsChange;

    std::shared_ptr<const LevelsMapType> LevelsMap() const override
    {
        calls.Record("LevelsMap");
        return levelsMap;
    }
    std::shared_ptr<const SeasonModel> CurrentSeasonModel() const override
    {
        calls.Record("CurrentSeasonModel");
        return season;
    }
    void SetSeasonsData(
        const Platform::Nullable<Drapo::Shared::Models::Rewards::Responses::StarPassDataModel>& data) override
    {
        calls.Record("SetSeasonsData", !data.IsNull());
    }
    Platform::Task<> FocusChanged(bool hasFocus) override
    {
        calls.Record("FocusChanged", hasFocus);
        return onFocusChanged ? onFocusChanged(hasFocus) : Platform::Task<>::CompletedTask();
    }
    void AddStars(float starsValue) override { calls.Record("AddStars", starsValue); }
    Platform::Rx::Observable<StarsChange> StarsChanged() const override { return starsChanged.AsObservable(); }
    bool HasUnclaimedRewards() const override
    {
        calls.Record("HasUnclaimedRewards");
        return hasUnclaimedRewards;
    }
    Platform::Rx::Observable<Platform::Unit> RewardsUpdated() const override { return rewardsUpdated.AsObservable(); }

    // A season of `levels` (its level list) whose levels map holds the same levels.
    void SetSeason(std::vector<LevelModel> levels)
    {
        auto model = std::make_shared<SeasonModel>();
        model->SeasonLevels = levels;
        season = model;
        auto map = std::make_shared<LevelsMapType>();
        for (const auto& level : levels)
            (*map)[level.Level] = level;
        levelsMap = map;
    }

    std::shared_ptr<const SeasonModel> season;
    std::shared_ptr<const LevelsMapType> levelsMap = std::make_shared<const LevelsMapType>();
    std::function<Platform::Task<>(bool)> onFocusChanged;
    Platform::Rx::Subject<StarsChange> starsChanged;
    bool hasUnclaimedRewards = false;
    Platform::Rx::Subject<Platform::Unit> rewardsUpdated;
    mutable CallLog calls;
};

} // namespace Support::Fakes
