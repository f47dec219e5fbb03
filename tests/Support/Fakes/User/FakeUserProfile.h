#pragma once

#include "Api/User/IUserProfile.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The player's progress kept in two numbers: a closet value of 0 and level 1 until set. The calls
// change them as the contract says (`SetClosetValue` with `notify` raises the closet's change,
// `IncreaseLevel` moves to the event's level and raises it), and every call is logged.
class FakeUserProfile : public Drapo::ApplicationLayer::UserServices::IUserProfile
{
public:
    using ClosetValueChange = Drapo::ApplicationLayer::UserServices::ClosetValueChange;
    using LevelChange = Drapo::ApplicationLayer::UserServices::LevelChange;

    Platform::Rx::Observable<ClosetValueChange> CurrentClosetValueChanged() const override
    {
        return closetChanged.AsObservable();
    }
    Platform::Rx::Observable<LevelChange> LevelChanged() const override { return levelChanged.AsObservable(); }
    int ClosetValue() const override { return closetValue; }
    int Level() const override { return level; }
    void AddClosetValue(int value) override
    {
        calls.Record("AddClosetValue", value);
        closetValue += value;
    }
    void SetClosetValue(int previous, int value, bool notify) override
    {
        calls.Record("SetClosetValue", previous, value, notify);
        closetValue = value;
        if (notify)
            closetChanged.OnNext({previous, value});
    }
    void IncreaseLevel(const Drapo::Shared::Models::Rewards::Responses::LevelUpdateEvent& levelEvent) override
    {
        calls.Record("IncreaseLevel", levelEvent.To);
        level = levelEvent.To;
        levelChanged.OnNext({levelEvent.To, levelEvent.UserRewardModels});
    }

    int closetValue = 0;
    int level = 1;
    Platform::Rx::Subject<ClosetValueChange> closetChanged;
    Platform::Rx::Subject<LevelChange> levelChanged;
    CallLog calls;
};

} // namespace Support::Fakes
