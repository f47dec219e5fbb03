/*
 * Fills a look with two clothes items, a hair and a tattoo, turns it and a challenge into the
 * submission model, and checks what each part becomes, including the parts the look lacks.
 */
#include "Services/Challenges/SubmitLookModelFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

namespace Bidirectional = Drapo::Shared::Models::Dressup::Bidirectional;

std::shared_ptr<const Bidirectional::ShortClothesModel> Clothes(int id, int subCategory)
{
    auto item = std::make_shared<Bidirectional::ShortClothesModel>();
    item->Id = id;
    item->SubCategoryId = subCategory;
    return item;
}

TEST(SubmitLookModelTest, CarriesTheLooksIdsTuckFlagsAndTheChallengesFreeFlag)
{
    Drapo::Shared::Models::Rewards::Responses::ChallengeModel challenge;
    challenge.Id = 8;
    challenge.IsFree = true;
    ::Network::Data::Look look;
    look.Add(Clothes(5, 1));
    look.Add(Clothes(6, 2));
    // Tucking goes by clothes id, not by position: 6 is the second item added, so only the second
    // entry of the model's clothes has its flag set.
    look.SetTuckedClothesIds({6});
    auto hair = std::make_shared<Bidirectional::HairModel>();
    hair->Id = 20;
    look.Add(std::shared_ptr<const Bidirectional::HairModel>(hair));
    auto tattoo = std::make_shared<Bidirectional::TattooModel>();
    tattoo->Id = 40;
    look.Add(std::shared_ptr<const Bidirectional::TattooModel>(tattoo));

    const auto model = Drapo::ApplicationLayer::Challenges::CreateLookModel(challenge, look);
    EXPECT_EQ(model.ChallengeId, 8);
    EXPECT_TRUE(model.IsFree);
    EXPECT_EQ(model.HairId, 20);
    // The look has no makeup, which the model shows as id 0.
    EXPECT_EQ(model.MakeupId, 0);
    ASSERT_FALSE(model.Clothes.IsNull());
    ASSERT_EQ(model.Clothes->size(), 2u);
    EXPECT_EQ((*model.Clothes)[0].Id, 5);
    EXPECT_FALSE((*model.Clothes)[0].Tuck);
    EXPECT_EQ((*model.Clothes)[1].Id, 6);
    EXPECT_TRUE((*model.Clothes)[1].Tuck);
    // No stickers: an empty list, never null.
    ASSERT_FALSE(model.StickerIds.IsNull());
    EXPECT_TRUE(model.StickerIds->empty());
    EXPECT_EQ(*model.TattooIds, std::vector<int>{40});
    // The factory gets no picture, so the icon stays unset here; the submission tests cover how
    // the picture travels.
    EXPECT_FALSE(model.LookIcon.has_value());
}

} // namespace
