// The layered model: which groups a look uses and when they change, how each call ends (also
// when calls overlap), and what a look the model cannot draw does. Pictures come from the
// in-memory store; a held picture keeps its call waiting.

#include "DressUp/Clothes/ModelTestSupport.h"
#include "Platform/Core/Exceptions.h"
#include "Views/DressUp/Clothes/CategoryMaskContainer.h"
#include "Views/DressUp/Clothes/GirlStickerItem.h"
#include "Views/DressUp/Clothes/GirlTattooItem.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace ModelTests;

// With a single picture per item, holding or erasing one address decides how that item's whole
// load goes.
constexpr DressupFlags FrontOnly = DressupFlags::HasFullFrontImage;

// Fixture with a small catalogue and one model. The two tops share subcategory 31 and so compete
// for one group, while the skirt in 61 has its own.
class GirlViewTest : public ModelTest
{
protected:
    // The second number of a subcategory is the sorting order its front picture is drawn at: 30
    // for the tops, 40 for the skirt. Only the first top has a mask and a mid picture, so changing
    // to the other top must take both away.
    GirlViewTest()
    {
        AddSubCategory(31, 30);
        AddSubCategory(61, 40);
        top = AddClothes(1001, 31, FrontOnly | DressupFlags::HasMask | DressupFlags::HasFullMidImage);
        otherTop = AddClothes(1002, 31, FrontOnly);
        skirt = AddClothes(1003, 61, FrontOnly);
        sticker = AddSticker(701);
        tattoo = AddTattoo(911);
    }

    // Runs the call to its end before returning. Tests about overlapping or unfinished calls use
    // UpdateLook directly instead.
    ItemLoadingResult Draw(const LookPtr& look) { return Result(girl.UpdateLook(look)); }

    // Returns null when the shown look has nothing in that subcategory. The group belongs to the
    // model's pool, so the pointer may later stand for a group that is released or used again.
    GirlCategoryItem* GroupOf(int subCategoryId) const
    {
        auto found = girl.ActiveCategoryItems().find(subCategoryId);
        return found == girl.ActiveCategoryItems().end() ? nullptr : found->second.Get();
    }

    std::shared_ptr<const ShortClothesModel> top;
    std::shared_ptr<const ShortClothesModel> otherTop;
    std::shared_ptr<const ShortClothesModel> skirt;
    std::shared_ptr<const StickerModel> sticker;
    std::shared_ptr<const TattooModel> tattoo;
    // This initialiser runs before the constructor body, so the model is made while the test's
    // subcategories and items are not yet in the catalogue. It has to look them up when it draws.
    GirlView& girl = MakeGirl();
};

TEST_F(GirlViewTest, TheModelIsHiddenUntilALookIsAppliedAndAnEmptyLookReleasesEveryGroup)
{
    EXPECT_FALSE(girl.girlObject->ActiveSelf());
    ASSERT_EQ(Draw(Wear({top, skirt}, {sticker}, {tattoo})), ItemLoadingResult::Success);
    EXPECT_TRUE(girl.girlObject->ActiveSelf());
    ASSERT_EQ(girl.ActiveCategoryItems().size(), 2u);
    auto* topGroup = GroupOf(31);
    EXPECT_EQ(topGroup->GetGameObject().Name(), "Item Sub 31");
    EXPECT_EQ(Shows(topGroup->fullFront), ColourOf(ClothesUrl(1001, DressupImageType::FullFront)));
    EXPECT_EQ(girl.ActiveStickerItems().at(StickerAnchor)->GetGameObject().Name(), "Stickers 3");
    EXPECT_EQ(girl.ActiveTattooItems().at(TattooLocation)->GetGameObject().Name(), "Tattoo Bras");
    for (const char* url : {"underwear/top.png", "underwear/bottom.png", "makeup/301_fullfront_1.png",
                            "hair/211_fullfront.png", "hair/211_fullback.png"})
        EXPECT_EQ(pictures->Reads(url), 1) << url;
    EXPECT_EQ(Shows(girl.makeUp->fullFront), ColourOf("makeup/301_fullfront_1.png"));
    EXPECT_EQ(Shows(girl.topUnderwear->spriteRenderer), ColourOf("underwear/top.png"));

    // An empty look still has hair, make-up and a skin tone, so it is drawn like any other. Only
    // the groups for clothes, stickers and tattoos are given back.
    ASSERT_EQ(Draw(Wear({})), ItemLoadingResult::Success);
    EXPECT_TRUE(girl.ActiveCategoryItems().empty());
    EXPECT_TRUE(girl.ActiveStickerItems().empty());
    EXPECT_TRUE(girl.ActiveTattooItems().empty());
    EXPECT_FALSE(Shows(topGroup->fullFront)) << "released back to the pool, showing nothing";
    // Two clothes groups were released, so two are taken. The set makes the check independent of
    // the order in which the pool hands them out.
    const std::set<GirlCategoryItem*> again{&Take<GirlCategoryItem>(), &Take<GirlCategoryItem>()};
    EXPECT_TRUE(again.contains(topGroup)) << "and the pool hands it out again";
    EXPECT_EQ(Shows(girl.hair->fullFront), ColourOf("hair/211_fullfront.png"));
}

TEST_F(GirlViewTest, TheSameLookAgainLoadsNothingAndEndsAtOnce)
{
    auto look = Wear({top, skirt}, {sticker}, {tattoo});
    ASSERT_EQ(Draw(look), ItemLoadingResult::Success);
    const int reads = pictures->TotalReads();

    // Called without running any frame, so the result must be there when the call returns.
    // Together with the unchanged read count, this shows that nothing was requested again.
    auto again = girl.UpdateLook(look);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), ItemLoadingResult::Success);
    EXPECT_EQ(pictures->TotalReads(), reads);
}

TEST_F(GirlViewTest, AChangedItemKeepsItsGroupAndSwapsWhenTheWholeLookArrived)
{
    ASSERT_EQ(Draw(Wear({top, skirt})), ItemLoadingResult::Success);
    auto* group = GroupOf(31);
    // Makes sure the old top really shows a mid picture; without this, its absence later would
    // prove nothing.
    ASSERT_TRUE(Shows(group->fullMid));

    const std::string front = ClothesUrl(1002, DressupImageType::FullFront);
    pictures->Hold(front);
    // Only the top differs, and only its front picture is held. That alone must keep the whole new
    // look from showing.
    auto call = girl.UpdateLook(Wear({otherTop, skirt}));
    Step();
    EXPECT_EQ(Shows(group->fullFront), ColourOf(ClothesUrl(1001, DressupImageType::FullFront)))
        << "nothing changes while a picture is on its way";
    pictures->Let(front);
    ASSERT_EQ(Result(call), ItemLoadingResult::Success);
    EXPECT_EQ(GroupOf(31), group);
    EXPECT_EQ(Shows(group->fullFront), ColourOf(front));
    // The new item has no mid picture: its renderer goes, though the old item had one.
    EXPECT_FALSE(Shows(group->fullMid));
    // The mask goes for the same reason as the mid picture: a group is set up fully from its new
    // item, and nothing of the old one may remain.
    EXPECT_FALSE(group->mainMask->GetGameObject().ActiveSelf());
}

TEST_F(GirlViewTest, TuckingReappliesTheLayersAndMaskZonesWithoutLoading)
{
    auto look = Wear({top, skirt});
    ASSERT_EQ(Draw(look), ItemLoadingResult::Success);
    auto* group = GroupOf(31);
    // Gives the back and front sorting orders of the only active mask. With no mask or several it
    // gives (-1, -1), so the comparison fails cleanly instead of reading past the list.
    auto frontZone = [&]
    {
        const auto& masks = group->mainMask->ActiveMasks();
        return masks.size() == 1 ? std::pair(masks[0]->mask->BackSortingOrder(), masks[0]->mask->FrontSortingOrder())
                                 : std::pair(-1, -1);
    };
    EXPECT_EQ(group->fullFront->SortingOrder(), 30);
    EXPECT_EQ(frontZone(), std::pair(1, 29));
    const int reads = pictures->TotalReads();

    // Works on a copy, so the look already drawn keeps its untucked state and the two differ only
    // in the tucked ids.
    auto tucked = std::make_shared<Network::Data::Look>(*look);
    tucked->SetTuckedClothesIds({top->Id});
    ASSERT_EQ(Draw(tucked), ItemLoadingResult::Success);
    // Tucked, the top drops from order 30 to 25 and its mask zone narrows from 1-29 to 2-28. These
    // values come from the catalogue data, so no picture has to be read again.
    EXPECT_EQ(group->fullFront->SortingOrder(), 25);
    EXPECT_EQ(frontZone(), std::pair(2, 28));
    EXPECT_EQ(GroupOf(61)->fullFront->SortingOrder(), 40) << "the skirt is not tucked";
    EXPECT_EQ(pictures->TotalReads(), reads);
}

TEST_F(GirlViewTest, ASubcategoryRemovingTheBottomUnderwearHidesItUntilALookWithoutIt)
{
    // Changes a copy of the subcategory and puts it back into the catalogue, which the model reads
    // when it draws the jeans.
    SubCategoryModel pants = *AddSubCategory(41, 35);
    pants.RemoveBottomUnderwear = true;
    DressUpFakes::FakeCatalogue::Put(catalogue->subCategories, pants);
    const auto jeans = AddClothes(1004, 41, FrontOnly);

    ASSERT_EQ(Draw(Wear({top, jeans})), ItemLoadingResult::Success);
    EXPECT_FALSE(girl.bottomUnderwear->spriteRenderer->Enabled());
    EXPECT_TRUE(girl.topUnderwear->spriteRenderer->Enabled());
    // The visibility is worked out anew for each look, so replacing the jeans is enough to bring
    // the underwear back.
    ASSERT_EQ(Draw(Wear({top, skirt})), ItemLoadingResult::Success);
    EXPECT_TRUE(girl.bottomUnderwear->spriteRenderer->Enabled());
}

TEST_F(GirlViewTest, OneFailingPictureKeepsTheWholePreviousLookAndLogsTheNewOne)
{
    ASSERT_EQ(Draw(Wear({top, skirt}, {sticker}, {tattoo})), ItemLoadingResult::Success);
    auto* topGroup = GroupOf(31);
    auto* stickerGroup = girl.ActiveStickerItems().at(StickerAnchor).Get();
    const auto otherSticker = AddSticker(702);
    // Only the new top's picture is missing; the new sticker's can be loaded. The new look also
    // drops the tattoo, so the tattoo still being shown proves that nothing was released either.
    pictures->pictures.erase(ClothesUrl(1002, DressupImageType::FullFront));
    expectedErrors = {"1002_fullfront.png", "Look Update Ended Up With Error!"};

    ASSERT_EQ(Draw(Wear({otherTop, skirt}, {otherSticker})), ItemLoadingResult::ErrorOccured);
    // The log names everything in the look that failed, not just the picture at fault. A kind with
    // no items keeps its heading followed by an empty line, as the tattoos do here.
    EXPECT_EQ(CountLogged("Look Update Ended Up With Error! \nClothes Ids: \n1002 Item 1002\n1003 Item 1003"
                          "\nSticker Ids: \n702 Sticker 702\nTattoo Ids: \n\nHair Id: \n211\nMakeUp Id: \n301 Rose"),
              1);
    EXPECT_EQ(Shows(topGroup->fullFront), ColourOf(ClothesUrl(1001, DressupImageType::FullFront)));
    EXPECT_EQ(Shows(stickerGroup->fullFront), ColourOf("stickers/701.png"));
    EXPECT_EQ(Shows(girl.ActiveTattooItems().at(TattooLocation)->fullFront), ColourOf("tattoos/911.png"));

    // The next look loads and applies.
    ASSERT_EQ(Draw(Wear({skirt})), ItemLoadingResult::Success);
    EXPECT_EQ(girl.ActiveCategoryItems().size(), 1u);
}

TEST_F(GirlViewTest, ASecondCallWhileTheFirstsClothesLoadCancelsTheFirstWithAWarning)
{
    const std::string front = ClothesUrl(1001, DressupImageType::FullFront);
    pictures->Hold(front);
    auto first = girl.UpdateLook(Wear({top}));
    auto second = girl.UpdateLook(Wear({otherTop, skirt}));
    // No frame has run since the second call, so the first must be ended by that call itself and
    // not when its held picture arrives.
    ASSERT_TRUE(first.IsCompleted()) << "its clothes load was cancelled";
    EXPECT_EQ(first.Result(), ItemLoadingResult::Cancel);
    EXPECT_EQ(CountLogged("Look Update Was Canceled!"), 1);
    ASSERT_EQ(Result(second), ItemLoadingResult::Success);
    EXPECT_EQ(Shows(GroupOf(31)->fullFront), ColourOf(ClothesUrl(1002, DressupImageType::FullFront)));
    // The cancelled call's picture arrives last of all. It must not replace the second look, which
    // is already shown.
    pictures->Let(front);
    Step();
    EXPECT_EQ(Shows(GroupOf(31)->fullFront), ColourOf(ClothesUrl(1002, DressupImageType::FullFront)));
}

TEST_F(GirlViewTest, OverlappingCallsEachEndOnceAndOnlyTheLatestApplies)
{
    // The first call has no clothes: nothing of it is cancelled by the second, and all its
    // pictures arrive while the second still waits. It is no longer the latest call, so it ends
    // with Cancel and applies nothing.
    const std::string held = ClothesUrl(1003, DressupImageType::FullFront);
    // The two looks wait on different pictures, which lets the test finish the first call's
    // loading while the second is still open.
    pictures->Hold("stickers/701.png");
    pictures->Hold(held);
    auto first = girl.UpdateLook(Wear({}, {sticker}));
    auto second = girl.UpdateLook(Wear({skirt}));
    pictures->Let("stickers/701.png");
    ASSERT_EQ(Result(first), ItemLoadingResult::Cancel);
    EXPECT_EQ(CountLogged("Look Update Was Canceled!"), 1);
    EXPECT_FALSE(girl.girlObject->ActiveSelf()) << "the first look was not applied";
    pictures->Let(held);
    ASSERT_EQ(Result(second), ItemLoadingResult::Success);
    // The sticker was fully loaded by the first call, yet it must not show up as part of the
    // second look.
    EXPECT_TRUE(girl.ActiveStickerItems().empty());

    // Many calls over the same held pictures: each ends exactly once, the last one applies.
    pictures->Hold(ClothesUrl(1001, DressupImageType::FullFront));
    pictures->Hold(ClothesUrl(1002, DressupImageType::FullFront));
    std::vector<Platform::Task<ItemLoadingResult>> calls;
    // Even calls wear the first top and odd calls the other. The last has index 5, so item 1002 is
    // the one that must be shown at the end.
    for (int i = 0; i < 6; ++i)
        calls.push_back(girl.UpdateLook(Wear({i % 2 == 0 ? top : otherTop, skirt}, {sticker})));
    pictures->Let(ClothesUrl(1001, DressupImageType::FullFront));
    pictures->Let(ClothesUrl(1002, DressupImageType::FullFront));
    // Leaves out the last call. Writing i + 1 on the left avoids subtracting from an unsigned
    // size.
    for (size_t i = 0; i + 1 < calls.size(); ++i)
        EXPECT_EQ(Result(calls[i]), ItemLoadingResult::Cancel) << i;
    EXPECT_EQ(Result(calls.back()), ItemLoadingResult::Success);
    EXPECT_EQ(Shows(GroupOf(31)->fullFront), ColourOf(ClothesUrl(1002, DressupImageType::FullFront)));
}

TEST_F(GirlViewTest, ALookTheModelCannotDrawEndsWithAnExceptionNamingTheRecordBeforeAnyPictureIsAsked)
{
    ASSERT_EQ(Draw(Wear({top})), ItemLoadingResult::Success);
    const int reads = pictures->TotalReads();

    // Each spoiled record is a copy of a valid one with one thing wrong, so the catalogue stays
    // intact and the exception can have only one cause.
    auto unknownSubCategory = std::make_shared<ShortClothesModel>(*skirt);
    unknownSubCategory->Id = 1010;
    unknownSubCategory->SubCategoryId = 99;
    auto withoutOffsets = std::make_shared<ShortClothesModel>(*skirt);
    withoutOffsets->Id = 1011;
    // Declares a back picture for which the copied item has no offsets.
    withoutOffsets->Flags = FrontOnly | DressupFlags::HasFullBackImage;
    auto strayHair = std::make_shared<HairModel>(*catalogue->GetHairById(HairId));
    strayHair->HairGroupId = 99;
    // Pairs a part of the expected message with the change that breaks an otherwise drawable look.
    struct Case
    {
        const char* says;
        std::function<void(Network::Data::Look&)> spoil;
    };
    const Case cases[] = {
        {"The look has no hair.", [](auto& look) { look.SetHair(nullptr); }},
        {"The look has no make-up.", [](auto& look) { look.SetMakeUp(nullptr); }},
        {"The look has no skin tone.", [](auto& look) { look.SetSkinTone(nullptr); }},
        {"Hair 211 names hair group 99", [&](auto& look) { look.SetHair(strayHair); }},
        {"Clothes 1010 names subcategory 99", [&](auto& look) { look.Add(unknownSubCategory); }},
        {"Clothes 1011 has no offsets for its FullBack picture", [&](auto& look) { look.Add(withoutOffsets); }},
        {"Sticker 705 names sticker anchor 9", [&](auto& look) { look.Add(AddSticker(705, 9)); }},
        {"Tattoo 915 names tattoo location 7", [&](auto& look) { look.Add(AddTattoo(915, 7)); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.says);
        auto look = Wear({otherTop});
        c.spoil(*look);
        // UpdateLook itself does not throw: it returns a task that has already ended, and the
        // exception comes out when Result is called.
        auto call = girl.UpdateLook(look);
        ASSERT_TRUE(call.IsCompleted());
        try
        {
            call.Result();
            ADD_FAILURE() << "no exception";
        }
        catch (const Platform::InvalidOperationException& e)
        {
            // Only a part of the message is compared, so the text may say more around it.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // The other top has not been drawn yet, so its front picture would raise this count if the
        // look were checked only after loading had begun. The previous top must also still be
        // showing.
        EXPECT_EQ(pictures->TotalReads(), reads);
        EXPECT_EQ(Shows(GroupOf(31)->fullFront), ColourOf(ClothesUrl(1001, DressupImageType::FullFront)));
    }
    EXPECT_EQ(Draw(Wear({otherTop})), ItemLoadingResult::Success) << "the next look loads";
}

TEST_F(GirlViewTest, WithoutPictureAddressesEveryLoadIsAnErrorAndNothingIsShown)
{
    // Picture addresses are held in two places, the shared static paths and the metadata, and the
    // test empties both. The metadata is replaced by a changed copy rather than edited in place.
    Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    auto bare = std::make_shared<DressupMetadata>(*metadata->metadata);
    bare->ImageUrls.SetNull();
    metadata->metadata = bare;
    expectedErrors = {"Url is empty", "Look Update Ended Up With Error!"};
    EXPECT_EQ(Draw(Wear({top})), ItemLoadingResult::ErrorOccured);
    // No look was drawn before this one, so there is no earlier picture to keep and the model
    // stays hidden. The zero reads show that the load failed before the store was asked.
    EXPECT_FALSE(girl.girlObject->ActiveSelf());
    EXPECT_EQ(pictures->TotalReads(), 0);
}

} // namespace
