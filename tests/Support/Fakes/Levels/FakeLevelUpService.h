#pragma once

#include "Api/Levels/ILevelUpService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The level-up queue that only logs: nothing is pending; `levelUp` raises the level-ups a test
// sends.
class FakeLevelUpService : public Drapo::ApplicationLayer::Levels::ILevelUpService
{
public:
    bool SuppressAutoLevelUp() const override { return suppress; }
    void SetSuppressAutoLevelUp(bool value) override
    {
        calls.Record("SetSuppressAutoLevelUp", value);
        suppress = value;
    }
    Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::LevelChange> LevelUp() const override
    {
        return levelUp.AsObservable();
    }
    void TryAutoLevelUp() override { calls.Record("TryAutoLevelUp"); }
    void TryShowLevelUp() override { calls.Record("TryShowLevelUp"); }
    void RemoveClaimedReward(int level) override { calls.Record("RemoveClaimedReward", level); }
    void AddNewLevel(
        int level,
        Platform::Nullable<std::vector<Drapo::Shared::Models::Rewards::Responses::UserRewardModel>>) override
    {
        calls.Record("AddNewLevel", level);
    }

    bool suppress = false;
    Platform::Rx::Subject<Drapo::ApplicationLayer::UserServices::LevelChange> levelUp;
    CallLog calls;
};

} // namespace Support::Fakes
