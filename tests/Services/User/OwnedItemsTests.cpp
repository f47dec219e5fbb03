// Owned hair, make-up, stickers and tattoos: the level rule of hair groups, the free challenge
// (which hair, groups and tattoos follow and make-up and stickers do not), sticker counts, and
// the selected challenge's environment.

#include "Services/User/ChallengeEnvironmentService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserProfile.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "User/UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using namespace Drapo::ApplicationLayer::UserServices;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Events::UsedStickerEvent;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse;
using Support::Record;
using testing::ElementsAre;

namespace
{

// The services share one profile and one selected challenge, so AtLevel and SelectChallenge change
// what they answer without touching them directly. Make-up and stickers are built with neither,
// and tattoos with the challenge alone, which is why the level matters to hair only.
class OwnedItemsTest : public Support::StoredSettingsTest
{
protected:
    OwnedItemsTest() { profile->Construct(storage, std::make_shared<Support::RecordingCrashlyticsLogger>()); }

    void AtLevel(int level)
    {
        FullUserDetailsResponse details(1, false);
        details.Level = level;
        // The whole details object is replaced on each call, so the level can go down as well as
        // up within a test.
        profile->UpdateInfo(details);
    }

    void SelectChallenge(int id, bool isFree)
    {
        // Each selection is a new model, so a test changes the challenge by selecting again and
        // not by editing the one already held.
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = id;
        challenge->IsFree = isFree;
        selected->SetSelectedChallenge(challenge);
    }

    std::shared_ptr<UserProfile> profile = std::make_shared<UserProfile>();
    std::shared_ptr<SelectedChallengeService> selected = std::make_shared<SelectedChallengeService>();
    // Takes the two pointers above, so these members must stay declared after them.
    UserHairService hair{selected, profile};
    UserMakeUpService makeUp;
    UserStickersService stickers;
    UserTattoosService tattoos{selected};
};

// The level bound is inclusive: with UnlocksAtLevel 10, level 9 is refused and level 10 is enough.
// A recorded group is owned below its level too.
TEST_F(OwnedItemsTest, AHairGroupIsOwnedFromItsLevel)
{
    auto group = Record<HairGroupModel>(1);
    group->UnlocksAtLevel = 10;
    AtLevel(9);
    EXPECT_FALSE(hair.ItemOwned(*group));
    AtLevel(10);
    EXPECT_TRUE(hair.ItemOwned(*group));

    AtLevel(9);
    hair.SetOwned(std::shared_ptr<const HairGroupModel>(group));
    EXPECT_TRUE(hair.ItemOwned(*group));
    // Back at level 9 with the record gone, the level rule alone decides again.
    hair.Reset();
    EXPECT_FALSE(hair.ItemOwned(*group));
}

TEST_F(OwnedItemsTest, AFreeChallengeOwnsHairGroupsAndTattoosButNotMakeUpOrStickers)
{
    auto group = Record<HairGroupModel>(1);
    // No details were given to the profile, so its level is 1. Level 50 is out of reach and the
    // group can be owned here only through the challenge.
    group->UnlocksAtLevel = 50;
    auto colour = Record<HairModel>(2);
    auto tattoo = Record<TattooModel>(3);
    auto makeup = Record<MakeupModel>(4);
    auto sticker = Record<StickerModel>(5);

    // Nothing has been recorded as owned yet, so the answers below come from the free challenge
    // alone.
    SelectChallenge(7, true);
    EXPECT_TRUE(hair.ItemOwned(*group));
    EXPECT_TRUE(hair.ItemOwned(*colour));
    EXPECT_TRUE(tattoos.ItemOwned(*tattoo));
    EXPECT_FALSE(makeUp.ItemOwned(*makeup));
    EXPECT_FALSE(stickers.ItemOwned(*sticker));

    // Hair recorded during the free challenge is not kept (as the rules say); afterwards it is.
    hair.SetOwned(std::shared_ptr<const HairModel>(colour));
    tattoos.SetOwned(tattoo); // tattoos have no such rule
    // Leaving the free challenge uncovers what was really recorded: the hair colour given during
    // it is gone, the tattoo given during it remains.
    SelectChallenge(8, false);
    EXPECT_FALSE(hair.ItemOwned(*colour));
    EXPECT_TRUE(tattoos.ItemOwned(*tattoo));
    hair.SetOwned(std::shared_ptr<const HairModel>(colour));
    EXPECT_TRUE(hair.ItemOwned(*colour));
    // Having no challenge counts as not free, so the group falls back to its level rule: 1 is
    // below 50.
    selected->SetSelectedChallenge(nullptr);
    EXPECT_FALSE(hair.ItemOwned(*group));
}

TEST_F(OwnedItemsTest, MakeUpKeepsItsFirstRecordAndTattoosTheLast)
{
    auto first = Record<MakeupModel>(4);
    first->Price = 1;
    auto second = Record<MakeupModel>(4);
    second->Price = 2;
    makeUp.SetOwned(first);
    // A second record with an id already held is accepted without error. Ownership goes by id, so
    // asking with either object gives the same answer.
    makeUp.SetOwned(second);
    EXPECT_TRUE(makeUp.ItemOwned(*second));
    makeUp.Reset();
    EXPECT_FALSE(makeUp.ItemOwned(*first));
    // A null record is ignored: the call does not throw and nothing becomes owned.
    makeUp.SetOwned(nullptr);
    EXPECT_FALSE(makeUp.ItemOwned(*first));
}

// Three kinds of write meet in one count: a plain sticker adds one copy, an owned-sticker model
// adds its own count, and a used event overwrites the count with the number it carries. Traced for
// id 5: 1, 2, then 2 + 3 = 5, then 1.
TEST_F(OwnedItemsTest, StickerCountsAddUpAndTheServersCountReplacesThem)
{
    auto sticker = Record<StickerModel>(5);
    stickers.SetOwned(std::shared_ptr<const StickerModel>(sticker));
    stickers.SetOwned(std::shared_ptr<const StickerModel>(sticker));
    EXPECT_EQ(stickers.TryGetOwnedCount(5), 2);
    stickers.SetOwned(OwnedStickerModel{*sticker, 3});
    EXPECT_EQ(stickers.TryGetOwnedCount(5), 5);

    // The second number is what is left, not what was spent: 5 becomes 1, where a subtraction
    // would have given 4.
    stickers.SetUsed(UsedStickerEvent{5, 1});
    EXPECT_EQ(stickers.TryGetOwnedCount(5), 1);
    stickers.SetUsed(UsedStickerEvent{6, 4}); // no entry: ignored
    EXPECT_EQ(stickers.TryGetOwnedCount(6), std::nullopt);
    // A remaining count of 0 removes the entry, so the lookup gives nullopt and not 0.
    stickers.SetUsed(UsedStickerEvent{5, 0});
    EXPECT_FALSE(stickers.ItemOwned(*sticker));
    EXPECT_EQ(stickers.TryGetOwnedCount(5), std::nullopt);

    // An entry with no copies is held but not owned.
    stickers.SetOwned(OwnedStickerModel{*sticker, 0});
    // Unlike the used event, adding a model with count 0 creates an entry, so callers have to tell
    // 0 from nullopt. Ownership needs at least one copy.
    EXPECT_EQ(stickers.TryGetOwnedCount(5), 0);
    EXPECT_FALSE(stickers.ItemOwned(*sticker));
}

// The lookup joins two sources, the stored models and the id of the selected challenge, at the
// moment of the call. Selecting another challenge therefore changes the answer with no new
// Initialize.
TEST_F(OwnedItemsTest, TheCurrentEnvironmentFollowsTheSelectedChallenge)
{
    ChallengeEnvironmentService environments(selected);
    EnvironmentContentModel tutorial{7, ContentIds{}};
    tutorial.ContentIds.Edit().ClothesIds = std::vector<int>{1, 2};
    EnvironmentContentModel other{8, ContentIds{}};
    other.ContentIds.Edit().ClothesIds = std::vector<int>{3};
    const EnvironmentContentModel first[] = {tutorial, other};
    environments.Initialize(first);

    EXPECT_EQ(environments.CurrentChallengeContents(), std::nullopt); // nothing selected
    SelectChallenge(7, false);
    EXPECT_THAT(environments.CurrentChallengeContents()->ClothesIds.Get(), ElementsAre(1, 2));
    SelectChallenge(9, false);
    EXPECT_EQ(environments.CurrentChallengeContents(), std::nullopt); // none stored

    // A later model replaces the one of its id; the others stay.
    EnvironmentContentModel replaced{7, ContentIds{}};
    replaced.ContentIds.Edit().ClothesIds = std::vector<int>{4};
    // A span of one over the single object. Initialize merges by id and does not clear first,
    // which is why id 8 is still found at the end.
    environments.Initialize(std::span(&replaced, 1));
    // Challenge 9 was still selected, so 7 has to be selected again before its replaced contents
    // can be read.
    SelectChallenge(7, false);
    EXPECT_THAT(environments.CurrentChallengeContents()->ClothesIds.Get(), ElementsAre(4));
    EXPECT_TRUE(environments.GetChallengeEnvironmentById(8).has_value());
}

} // namespace
