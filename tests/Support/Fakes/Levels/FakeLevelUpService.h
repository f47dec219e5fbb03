#pragma once

#include "Api/Levels/ILevelUpService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <vector>

namespace Support::Fakes
{

// The level-up queue logging what it is asked ("RemoveClaimedReward(3)", "AddNewLevel(4, 2)", the
// count of rewards, -1 for none); `levelUp` raises the level-ups; `onRemovedClaimedReward` runs
// after a claimed reward's removal.
class FakeLevelUpService : public Drapo::ApplicationLayer::Levels::ILevelUpService
{
public:
    using LevelChange = Drapo::ApplicationLayer::UserServices::LevelChange;
    using UserRewardModel = Drapo::Shared::Models::Rewards::Responses::UserRewardModel;

    bool SuppressAutoLevelUp() const override { return suppressAutoLevelUp; }
    void SetSuppressAutoLevelUp(bool value) override
    {
        calls.Record("SetSuppressAutoLevelUp", value);
        suppressAutoLevelUp = value;
    }
    Platform::Rx::Observable<LevelChange> LevelUp() const override { return levelUp.AsObservable(); }
    void TryAutoLevelUp() override { calls.Record("TryAutoLevelUp"); }
    void TryShowLevelUp() override { calls.Record("TryShowLevelUp"); }
    void RemoveClaimedReward(int level) override
    {
        calls.Record("RemoveClaimedReward", level);
        removed.push_back(level);
        if (onRemovedClaimedReward)
            onRemovedClaimedReward();
    }
    void AddNewLevel(int level, Platform::Nullable<std::vector<UserRewardModel>> rewards) override
    {
        calls.Record("AddNewLevel", level, rewards.IsNull() ? -1 : static_cast<int>(rewards.Get().size()));
        added.push_back({level, std::move(rewards)});
    }

    bool suppressAutoLevelUp = false;
    // The levels of the claimed rewards removed, and the levels added with their rewards, in order.
    std::vector<int> removed;
    std::vector<LevelChange> added;
    std::function<void()> onRemovedClaimedReward;
    Platform::Rx::Subject<LevelChange> levelUp;
    CallLog calls;
};

} // namespace Support::Fakes
