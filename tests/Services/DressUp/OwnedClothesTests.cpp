// Owned and dirty clothes: owning cleans an item, wearing marks it dirty but not during the
// tutorial, a free challenge owns everything and records nothing; buying a look sends only its
// clean items, renewing only its dirty ones.

#include "Cache/CatalogueTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::ApplicationLayer::DressUpServices::CheckoutLook;
using Drapo::DressUpServices::UserClothesService;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

std::shared_ptr<const ShortClothesModel> Item(int id)
{
    auto item = std::make_shared<ShortClothesModel>();
    item->Id = id;
    return item;
}

class OwnedClothesTest : public testing::Test
{
protected:
    void SelectChallenge(bool isFree)
    {
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = 3;
        challenge->IsFree = isFree;
        selected->SetSelectedChallenge(challenge);
    }

    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    // Starts with the tutorial over, so wearing marks clothes dirty; a test sets `available` to
    // true to act as if it were running.
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    // Must stay declared after `selected` and `tutorial`, since it is built from both of them.
    UserClothesService clothes{selected, tutorial};
};

// Owned and dirty are separate marks: `SetDirty` leaves the item owned, and a second `SetOwned`
// removes only the dirt.
TEST_F(OwnedClothesTest, OwningCleansADirtyItemAndWearingKeepsItOwned)
{
    const auto item = Item(5);
    clothes.SetOwned(item);
    clothes.SetDirty(*item);
    EXPECT_TRUE(clothes.ItemOwned(*item));
    EXPECT_TRUE(clothes.ItemDirty(5));
    clothes.SetOwned(item);
    EXPECT_TRUE(clothes.ItemOwned(*item));
    EXPECT_FALSE(clothes.ItemDirty(*item));

    tutorial->available = true;
    clothes.SetDirty(*item);
    EXPECT_FALSE(clothes.ItemDirty(5)) << "nothing is worn out during the tutorial";

    // An item without a recorded date reads as `MinValue`, not as an error. `Reset` brings it back
    // to that state and empties the owned list as well.
    EXPECT_EQ(clothes.GetAcquisitionDate(*item), Platform::DateTimeOffset::MinValue());
    const Platform::DateTimeOffset bought(2024, 3, 1, 9, 0, 0, Platform::TimeSpan());
    clothes.SetOrUpdateAcquisitionDate(*item, bought);
    EXPECT_EQ(clothes.GetAcquisitionDate(*item), bought);
    clothes.Reset();
    EXPECT_THAT(clothes.Owned(), IsEmpty());
    EXPECT_EQ(clothes.GetAcquisitionDate(*item), Platform::DateTimeOffset::MinValue());
}

// While the free challenge is selected every item counts as owned, so whether `SetOwned` stored
// anything shows only after switching to a challenge that is not free.
TEST_F(OwnedClothesTest, AFreeChallengeOwnsEveryItemAndRecordsNothing)
{
    SelectChallenge(true);
    const auto item = Item(8);
    EXPECT_TRUE(clothes.ItemOwned(*item));
    clothes.SetOwned(item);
    clothes.SetDirty(*item);
    EXPECT_FALSE(clothes.ItemDirty(8));
    SelectChallenge(false);
    EXPECT_FALSE(clothes.ItemOwned(*item));
    EXPECT_THAT(clothes.Owned(), IsEmpty());
}

// A look is split by dirt and not by ownership: 3 and 1 are both unowned and go into the purchase
// in the look's own order, while dirty 2 goes only into the renewal.
TEST_F(OwnedClothesTest, BuyingALookSendsItsCleanItemsAndRenewingItsDirtyOnes)
{
    const auto clean = Item(1);
    const auto worn = Item(2);
    const auto notOwned = Item(3);
    clothes.SetOwned(worn);
    clothes.SetDirty(*worn);
    CheckoutLook look;
    look.Items = {worn, notOwned, clean};
    auto hairColour = std::make_shared<HairModel>();
    hairColour->Id = 212;
    look.Hair = hairColour;
    auto sticker = std::make_shared<StickerModel>();
    sticker->Id = 701;
    look.Stickers = {sticker};
    EXPECT_FALSE(look.IsLookPurchased());
    // A look with nothing in it counts as purchased, as there is nothing left to buy.
    EXPECT_TRUE(CheckoutLook().IsLookPurchased());

    const auto own = clothes.ToOwnLook(look);
    EXPECT_THAT(own.ClothesIds.Get(), ElementsAre(3, 1));
    EXPECT_EQ(own.HairId, 212);
    // A slot left empty in the look is sent as no value, not as id 0. The challenge id is likewise
    // absent because this test selects no challenge.
    EXPECT_EQ(own.MakeupId, std::nullopt);
    EXPECT_THAT(own.StickerIds.Get(), ElementsAre(701));
    EXPECT_THAT(own.TattooIds.Get(), IsEmpty());
    EXPECT_EQ(own.ChallengeId, std::nullopt);
    const auto renew = clothes.ToRenewLook(look);
    EXPECT_THAT(renew.ClothesIds.Get(), ElementsAre(2));
    EXPECT_EQ(renew.ChallengeId, std::nullopt);
}

} // namespace
