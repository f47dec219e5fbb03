#pragma once

// The player's hair and make-ups as a test sets them: plain sets of owned ids (hair styles and
// hair colours apart).

#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"

#include <memory>
#include <set>

namespace Support::Fakes
{

class FakeUserHair final : public Drapo::ApplicationLayer::UserServices::IUserHairService
{
public:
    using HairGroup = Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel;
    using Hair = Drapo::Shared::Models::Dressup::Bidirectional::HairModel;

    bool ItemOwned(const HairGroup& group) const override { return ownedGroups.contains(group.Id); }
    void SetOwned(std::shared_ptr<const HairGroup> group) override
    {
        if (group)
            ownedGroups.insert(group->Id);
    }
    bool ItemOwned(const Hair& hair) const override { return owned.contains(hair.Id); }
    void SetOwned(std::shared_ptr<const Hair> hair) override
    {
        if (hair)
            owned.insert(hair->Id);
    }
    void Reset() override
    {
        ownedGroups.clear();
        owned.clear();
    }

    std::set<int> ownedGroups;
    std::set<int> owned;
};

class FakeUserMakeUp final : public Drapo::ApplicationLayer::UserServices::IUserMakeUpService
{
public:
    using MakeUp = Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel;

    bool ItemOwned(const MakeUp& makeUp) const override { return owned.contains(makeUp.Id); }
    void SetOwned(std::shared_ptr<const MakeUp> makeUp) override
    {
        if (makeUp)
            owned.insert(makeUp->Id);
    }
    void Reset() override { owned.clear(); }

    std::set<int> owned;
};

} // namespace Support::Fakes
