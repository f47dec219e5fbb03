/*
 * Answers four of the player's service contracts from in-memory containers that a test can fill
 * directly or through the `SetOwned` overloads. The ownership questions are lookups by id, so two
 * models with the same id count as the same item. `Reset` empties a fake's containers, which
 * leaves nothing owned.
 */
#pragma once

// The player's hair and make-ups as a test sets them: plain sets of owned ids (hair styles and
// hair colours apart); the stickers' uses left by id.

#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IUserStickersService.h"

#include <map>

#include <memory>
#include <optional>
#include <set>

namespace Support::Fakes
{

// Groups and single hairs are looked up in separate sets: owning group 5 does not make hair 5
// owned, nor the other way round.
class FakeUserHair final : public Drapo::ApplicationLayer::UserServices::IUserHairService
{
public:
    using HairGroup = Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel;
    using Hair = Drapo::Shared::Models::Dressup::Bidirectional::HairModel;

    bool ItemOwned(const HairGroup& group) const override { return ownedGroups.contains(group.Id); }
    void SetOwned(std::shared_ptr<const HairGroup> group) override
    {
        // A null item is ignored; an id already in the set changes nothing.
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
        // Both sets are emptied, so neither groups nor hairs outlive a reset.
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

// A sticker is owned while its entry has a use left; `uses` may hold entries of 0 or below to
// show how they read.
class FakeUserStickers final : public Drapo::ApplicationLayer::UserServices::IUserStickersService
{
public:
    using Sticker = Drapo::Shared::Models::Dressup::Bidirectional::StickerModel;

    bool ItemOwned(const Sticker& sticker) const override
    {
        const auto found = uses.find(sticker.Id);
        // An entry alone is not enough: a sticker left at 0 uses reads as not owned, though
        // `TryGetOwnedCount` still answers 0 for it.
        return found != uses.end() && found->second > 0;
    }
    void SetOwned(std::shared_ptr<const Sticker> sticker) override
    {
        // An id not seen before starts at 0, so the first call leaves 1 use and a second one 2.
        if (sticker)
            ++uses[sticker->Id];
    }
    void SetOwned(const Drapo::Shared::Models::Dressup::Bidirectional::OwnedStickerModel& model) override
    {
        // Adds to what is there instead of replacing it: a count of 2 followed by one of 3 leaves
        // 5 uses.
        uses[model.Sticker.Id] += model.Count;
    }
    // Does not lower the count; a test that needs fewer uses changes `uses` itself.
    void SetUsed(const Drapo::Shared::Models::Events::UsedStickerEvent&) override {}
    std::optional<int> TryGetOwnedCount(int stickerId) const override
    {
        const auto found = uses.find(stickerId);
        // Empty only for an id without an entry; an entry of 0 or below is answered as it stands.
        return found != uses.end() ? std::optional<int>(found->second) : std::nullopt;
    }
    void Reset() override { uses.clear(); }

    std::map<int, int> uses;
};

// The selected challenge's environment: `contents` is what `CurrentChallengeContents` answers;
// nothing else is kept.
class FakeChallengeEnvironment final : public Drapo::ApplicationLayer::UserServices::IChallengeEnvironmentService
{
public:
    std::optional<Drapo::Shared::Models::Dressup::Bidirectional::ContentIds> CurrentChallengeContents() const override
    {
        return contents;
    }
    // The models are dropped, so `GetChallengeEnvironmentById` answers empty for any id, even
    // after this call.
    void Initialize(std::span<const Drapo::Shared::Models::Dressup::Bidirectional::EnvironmentContentModel>) override {}
    std::optional<Drapo::Shared::Models::Dressup::Bidirectional::EnvironmentContentModel> GetChallengeEnvironmentById(int) const override
    {
        return std::nullopt;
    }

    std::optional<Drapo::Shared::Models::Dressup::Bidirectional::ContentIds> contents;
};

} // namespace Support::Fakes
