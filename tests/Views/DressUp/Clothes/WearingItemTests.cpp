// The layer groups: the slot protocol (what loads, what is shown, how every request ends), the
// placement of each kind and the masks of a clothes group. Pictures come from the in-memory store.

#include "DressUp/Clothes/ModelTestSupport.h"
#include "Platform/Engine/Sprites/SpriteMask.h"
#include "Views/DressUp/Clothes/CategoryMask.h"
#include "Views/DressUp/Clothes/CategoryMaskContainer.h"
#include "Views/DressUp/Clothes/GirlStickerItem.h"
#include "Views/DressUp/Clothes/GirlTattooItem.h"

#include <gtest/gtest.h>

namespace
{

using namespace ModelTests;
using Platform::Engine::SpriteMaskInteraction;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Texture2D;

constexpr DressupImageType Front = DressupImageType::FullFront;
constexpr DressupImageType Back = DressupImageType::FullBack;

// These tests drive the slots of a group directly by address. The short addresses below need no
// catalogue record, so loading can be checked apart from the wardrobe.
class WearingItemTest : public ModelTest
{
protected:
    WearingItemTest()
    {
        for (const std::string url : {"a.png", "b.png", "c.png"})
            pictures->Add(url, 4, 4, ColourOf(url));
    }

    // Initialize follows the take each time, because the pool may hand back a group that an
    // earlier user released.
    GirlCategoryItem& Group()
    {
        auto& group = Take<GirlCategoryItem>();
        group.Initialize();
        return group;
    }

    // Pivot and last argument are fixed, so requests differ by address and slot alone. The task is
    // returned unfinished if the picture is held, and Result runs the loop until it ends.
    Platform::Task<ItemLoadingResult> Load(GirlCategoryItem& group, const std::string& url, DressupImageType type = Front)
    {
        return group.LoadItemImage({2, 3}, url, type, 1);
    }
};

// A slot keeps what is loaded apart from what is shown, and ApplyLoaded moves the first to the
// second. The shortcut for a repeated address looks at the shown one.
TEST_F(WearingItemTest, ASlotSkipsTheAddressItShowsAndLoadsAnyOtherEvenWhenLoadedAlready)
{
    auto& group = Take<GirlCategoryItem>();
    group.Initialize();
    EXPECT_EQ(Result(Load(group, "a.png")), ItemLoadingResult::Success);
    group.ApplyLoaded();
    ASSERT_EQ(group.ShownUrl(Front), "a.png");
    EXPECT_EQ(Shows(group.fullFront), ColourOf("a.png"));

    // The shown address: done inside the call, nothing read.
    auto again = Load(group, "a.png");
    // The loop has not run since the call, so a completed task here means the slot answered at
    // once. The read count staying at 1 confirms it.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), ItemLoadingResult::Success);
    EXPECT_EQ(pictures->Reads("a.png"), 1);

    // Loaded but not applied: the comparison is with the shown address, so it loads again.
    EXPECT_EQ(Result(Load(group, "b.png")), ItemLoadingResult::Success);
    EXPECT_EQ(Result(Load(group, "b.png")), ItemLoadingResult::Success);
    // Both requests for b.png reached the store because neither was applied in between, and the
    // renderer still draws a.png.
    EXPECT_EQ(pictures->Reads("b.png"), 2);
    EXPECT_EQ(Shows(group.fullFront), ColourOf("a.png"));
    group.ApplyLoaded();
    EXPECT_EQ(Shows(group.fullFront), ColourOf("b.png"));
}

TEST_F(WearingItemTest, ApplyingAdoptsTheLoadedTexturesWithoutCopyingThem)
{
    auto& group = Group();
    // Textures may be alive before the test begins, so the counts below are differences from this
    // number.
    const auto before = Texture2D::LiveCount();
    EXPECT_EQ(Result(Load(group, "a.png", Front)), ItemLoadingResult::Success);
    EXPECT_EQ(Result(Load(group, "b.png", Back)), ItemLoadingResult::Success);
    group.ApplyLoaded();
    EXPECT_EQ(Texture2D::LiveCount() - before, 2) << "one texture per shown picture";
    // The test keeps its own handle to the texture, so it can still ask whether it was destroyed
    // after the slot has let it go.
    const auto shown = group.ShownSprite(Front)->Texture();
    EXPECT_EQ(group.fullFront->Sprite()->Texture(), shown);

    // The slot owns what it shows: its loader starting again does not take the texture with it.
    pictures->Hold("c.png");
    // Holding c.png keeps this load running, which is the moment when a texture still owned by the
    // loader would be lost.
    auto next = Load(group, "c.png", Front);
    EXPECT_FALSE(shown->IsDestroyed());
    pictures->Let("c.png");
    EXPECT_EQ(Result(next), ItemLoadingResult::Success);
    // The count goes from 2 to 3 when c.png is loaded beside the shown a.png and b.png, back to 2
    // when applying destroys a.png, and to 0 on release.
    EXPECT_EQ(Texture2D::LiveCount() - before, 3) << "shown two, loaded one";
    group.ApplyLoaded();
    EXPECT_TRUE(shown->IsDestroyed());
    EXPECT_EQ(Texture2D::LiveCount() - before, 2);

    group.Release();
    EXPECT_EQ(Texture2D::LiveCount(), before);
}

TEST_F(WearingItemTest, CancelEndsTheRunningRequestAndKeepsWhatIsShown)
{
    auto& group = Group();
    EXPECT_EQ(Result(Load(group, "a.png")), ItemLoadingResult::Success);
    group.ApplyLoaded();
    pictures->Hold("b.png");
    auto running = Load(group, "b.png");
    // Without a request still running, Cancel would have nothing to end and the checks below would
    // prove little.
    ASSERT_TRUE(group.IsPending(Front));

    group.Cancel();
    // No frame passes between Cancel and this check, so the waiting caller is released inside the
    // call itself.
    ASSERT_TRUE(running.IsCompleted());
    EXPECT_EQ(running.Result(), ItemLoadingResult::Cancel);
    EXPECT_EQ(CountLogged("item loading canceled - url: b.png"), 1);
    // Applying after a cancel must find nothing loaded, so a.png stays both as address and as
    // picture.
    group.ApplyLoaded();
    EXPECT_EQ(group.ShownUrl(Front), "a.png");
    EXPECT_EQ(Shows(group.fullFront), ColourOf("a.png"));
}

TEST_F(WearingItemTest, AReleasedGroupTakenAgainShowsNothingUntilItsNextApply)
{
    auto& group = Group();
    EXPECT_EQ(Result(Load(group, "a.png")), ItemLoadingResult::Success);
    group.ApplyLoaded();
    // Release empties the group's slots, and the pool's Release then hands the object back for the
    // next take.
    group.Release();
    pools->GetPool().Release(group);
    EXPECT_FALSE(Shows(group.fullFront));

    auto& again = Group();
    // If the pool gave out another group, the rest would test a fresh object and say nothing about
    // leftovers from the first use.
    ASSERT_EQ(&again, &group) << "the pool hands the same group back";
    EXPECT_EQ(again.ShownUrl(Front), "");
    EXPECT_EQ(Result(Load(again, "a.png")), ItemLoadingResult::Success);
    // One read belongs to the first use and one to the second. A shown address left over from the
    // first use would have skipped the load.
    EXPECT_EQ(pictures->Reads("a.png"), 2) << "nothing is shown, so it loads";
    EXPECT_FALSE(Shows(again.fullFront));
    again.ApplyLoaded();
    EXPECT_EQ(Shows(again.fullFront), ColourOf("a.png"));
}

// A slot serves one request at a time, so the older caller gets Cancel at once, whether or not the
// newer request wants the same picture.
TEST_F(WearingItemTest, ANewerRequestEndsTheOneItReplacesOnceWithCancel)
{
    struct Case
    {
        const char* what;
        const char* second;
        int readsOfFirst;
    };
    const Case cases[] = {
        {"another picture: the loader starts again", "b.png", 1},
        {"the same picture: the running load goes on for the newer one", "a.png", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new store per case starts the read counts at zero. The loaders were given the old
        // store by the fixture, so they must be pointed at the new one as well.
        pictures = std::make_shared<Support::Fakes::FakePictureStore>();
        Drapo::ApplicationLayer::ImageLoader::SetTextureCacheService(pictures);
        for (const std::string url : {"a.png", "b.png"})
        {
            pictures->Add(url, 4, 4, ColourOf(url));
            // Both pictures are held so that neither load can end before the second request
            // arrives.
            pictures->Hold(url);
        }
        auto& group = Group();
        auto first = Load(group, "a.png");
        auto second = Load(group, c.second);
        ASSERT_TRUE(first.IsCompleted()) << "the older request does not wait for the newer picture";
        EXPECT_EQ(first.Result(), ItemLoadingResult::Cancel);
        EXPECT_FALSE(second.IsCompleted());

        // The replaced picture is let through first, giving its load the chance to end late and
        // disturb the newer request.
        pictures->Let("a.png");
        pictures->Let("b.png");
        EXPECT_EQ(Result(second), ItemLoadingResult::Success);
        EXPECT_EQ(first.Result(), ItemLoadingResult::Cancel) << "a load that ends later changes nothing";
        // In the first case a.png was read before it was replaced. In the second the newer request
        // joins the running load, so two requests still cost one read.
        EXPECT_EQ(pictures->Reads("a.png"), c.readsOfFirst);
        group.ApplyLoaded();
        EXPECT_EQ(Shows(group.fullFront), ColourOf(c.second));
        // The group is emptied and returned so that the next case starts with nothing shown.
        group.Release();
        pools->GetPool().Release(group);
    }
}

TEST_F(WearingItemTest, AFailedOrEmptyAddressEndsWithAnErrorAndTheSlotKeepsItsPicture)
{
    struct Case
    {
        const char* url;
        const char* line;
    };
    const Case cases[] = {
        {"missing.png", "no stored picture for missing.png - url: missing.png"},
        {"", "Url is empty"},
    };
    expectedErrors = {"missing.png", "Url is empty"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        // The group is not returned after a case, so the next one works with another group and has
        // to load a.png itself.
        auto& group = Group();
        EXPECT_EQ(Result(Load(group, "a.png")), ItemLoadingResult::Success);
        group.ApplyLoaded();
        // ApplyLoaded is not called after this, so the checks below show that a failed load by
        // itself leaves the slot alone.
        EXPECT_EQ(Result(Load(group, c.url)), ItemLoadingResult::ErrorOccured);
        EXPECT_EQ(CountLogged(c.line), 1);
        EXPECT_EQ(group.ShownUrl(Front), "a.png");
        EXPECT_EQ(Shows(group.fullFront), ColourOf("a.png"));
    }
}

// Server positions are in pixels with y down, and 100 pixels make one unit. Subcategory 31 at (31,
// -31) lands at (0.31, 0.31), and the tattoo at (30, 100) lands at (0.3, -1.0). For stickers,
// tattoos and underwear the third coordinate is the sorting order.
TEST_F(WearingItemTest, EachKindPlacesItsGroupInUnitsWithYUpAndDrawsAtTheServersLayers)
{
    const auto sub = AddSubCategory(31, 30);
    auto& clothes = Group();
    struct Expected
    {
        const char* what;
        const Platform::Engine::Transform* group;
        Platform::Engine::Vector3 position;
        std::vector<std::pair<const SpriteRenderer*, int>> orders;
    };

    clothes.SetPositioning(*sub, false);
    // The entry holds pointers to the live transform and renderers, which are read in the loop
    // further down. The clothes must therefore stay untucked until that loop has run.
    const Expected untucked{"clothes",
                            &clothes.GetGameObject().GetTransform(),
                            {0.31f, 0.31f, 0.0f},
                            {{clothes.fullFront.Get(), 30},
                             {clothes.fullMid.Get(), 29},
                             {clothes.fullBack.Get(), 20},
                             {clothes.fullSleeves.Get(), 31},
                             {clothes.sleevesBack.Get(), 19}}};

    // The test places hair, make-up and underwear nowhere itself; their expected numbers are those
    // of Wardrobe::Metadata.
    auto& girl = MakeGirl();
    auto& sticker = Take<GirlStickerItem>();
    sticker.Initialize();
    sticker.SetPositioning(StickerLocationMetadata(2, Coordinates3D(-40, 20, 80)));
    auto& tattoo = Take<GirlTattooItem>();
    tattoo.Initialize();
    tattoo.SetPositioning(TattooLocationModel{2, "Bras", Coordinates3D(30, 100, 17)});

    const Expected cases[] = {
        untucked,
        {"hair", &girl.hair->GetGameObject().GetTransform(), {0.0f, 1.0f, 0.0f},
         {{girl.hair->fullFront.Get(), 60}, {girl.hair->fullMid.Get(), 55}, {girl.hair->fullBack.Get(), 2}}},
        {"make-up", &girl.makeUp->GetGameObject().GetTransform(), {0.0f, 1.3f, 0.0f}, {{girl.makeUp->fullFront.Get(), 14}}},
        {"sticker", &sticker.GetGameObject().GetTransform(), {-0.4f, -0.2f, 0.0f}, {{sticker.fullFront.Get(), 80}}},
        {"tattoo", &tattoo.GetGameObject().GetTransform(), {0.3f, -1.0f, 0.0f}, {{tattoo.fullFront.Get(), 17}}},
        {"top underwear", &girl.topUnderwear->spriteRenderer->GetGameObject().GetTransform(), {0.0f, 0.4f, 0.0f},
         {{girl.topUnderwear->spriteRenderer.Get(), 12}}},
    };
    for (const Expected& c : cases)
    {
        SCOPED_TRACE(c.what);
        ViewTests::ExpectNear(c.group->LocalPosition(), c.position);
        for (const auto& [renderer, order] : c.orders)
            EXPECT_EQ(renderer->SortingOrder(), order) << renderer->GetGameObject().Name();
    }

    // Tucked: the tuck layers for front and back; without tuck layers those two draw at 0.
    clothes.SetPositioning(*sub, true);
    // From front layer 30 the tucked front is 30 - 5 = 25 and the tucked back 30 - 12 = 18, while
    // the middle keeps 29.
    EXPECT_EQ(clothes.fullFront->SortingOrder(), 25);
    EXPECT_EQ(clothes.fullBack->SortingOrder(), 18);
    EXPECT_EQ(clothes.fullMid->SortingOrder(), 29);
    // The catalogue hands out const records, so the tuck layers are removed on a copy.
    SubCategoryModel untuckable = *sub;
    untuckable.Positioning.Edit().TuckFrontLayerIndex.reset();
    untuckable.Positioning.Edit().TuckBackLayerIndex.reset();
    clothes.SetPositioning(untuckable, true);
    // A missing tuck layer does not fall back to the untucked 30 and 20.
    EXPECT_EQ(clothes.fullFront->SortingOrder(), 0);
    EXPECT_EQ(clothes.fullBack->SortingOrder(), 0);
    EXPECT_EQ(clothes.fullSleeves->SortingOrder(), 31);
}

TEST_F(WearingItemTest, MasksTakeTheZonesOfTheirConfigurationAndKeepThemWhenItIsMissing)
{
    const auto sub = AddSubCategory(31, 30);
    const auto item = AddClothes(1001, 31, DressupFlags::HasFullFrontImage | DressupFlags::HasMask |
                                               DressupFlags::HasSleevesMask);
    auto& group = Group();
    // Gives the layer range of each active mask as (back, front), and checks on the way that the
    // range is in force and that the mask is inverted like its container.
    auto zones = [](const CategoryMaskContainer& container)
    {
        std::vector<std::pair<int, int>> ranges;
        for (const auto& mask : container.ActiveMasks())
        {
            const auto& engineMask = *mask->mask;
            EXPECT_TRUE(engineMask.IsCustomRangeActive());
            EXPECT_EQ(engineMask.Inverted(), container.Inverted());
            ranges.emplace_back(engineMask.BackSortingOrder(), engineMask.FrontSortingOrder());
        }
        return ranges;
    };
    using Zones = std::vector<std::pair<int, int>>;

    group.SetMaskRanges(*item, *sub, false);
    EXPECT_EQ(zones(*group.mainMask), (Zones{{1, 29}}));
    EXPECT_EQ(zones(*group.sleevesMask), (Zones{{40, 50}}));
    // The front mask cuts away what its picture leaves transparent; the sleeves mask its shape.
    EXPECT_TRUE(group.mainMask->Inverted());
    EXPECT_FALSE(group.sleevesMask->Inverted());

    // The list must equal one range exactly, so the tucked zone has to replace the earlier 1..29
    // and not be added beside it.
    group.SetMaskRanges(*item, *sub, true);
    EXPECT_EQ(zones(*group.mainMask), (Zones{{2, 28}}));

    struct Keeps
    {
        const char* what;
        SubCategoryModel category;
        std::shared_ptr<const ShortClothesModel> clothes;
    };
    // Each case takes away one thing the tucked zones depend on: the FrontTuck entry, the whole
    // set of layer setups, or the item's mask flag.
    SubCategoryModel noTuckSetup = *sub;
    noTuckSetup.LayerSetups.Edit().Remove(DressupMaskConfigurationType::FrontTuck);
    SubCategoryModel noSetups = *sub;
    noSetups.LayerSetups.SetNull();
    const Keeps cases[] = {
        {"the configuration is missing", noTuckSetup, item},
        {"the subcategory has no layer setups", noSetups, item},
        {"the item has no mask", *sub, AddClothes(1002, 31, DressupFlags::HasFullFrontImage)},
    };
    for (const Keeps& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starting from the untucked 1..29 makes the outcome readable: 2..28 would mean the tucked
        // request was applied, and an empty list that the zones were dropped.
        group.SetMaskRanges(*item, *sub, false);
        group.SetMaskRanges(*c.clothes, c.category, true);
        EXPECT_EQ(zones(*group.mainMask), (Zones{{1, 29}}));
    }

    // Every mask of a container draws with the container's picture once the group applies.
    EXPECT_EQ(Result(group.LoadCloth(*item, *sub)), ItemLoadingResult::Success);
    group.ApplyLoaded();
    // The last case above left one active zone on the main mask, so this loop has a mask to check.
    for (const auto& mask : group.mainMask->ActiveMasks())
        EXPECT_EQ(mask->mask->Sprite()->Texture(), group.ShownSprite(DressupImageType::Mask)->Texture());
}

TEST_F(WearingItemTest, AGroupIgnoringMasksDrawsEveryRendererRegardlessOfThem)
{
    auto& group = Group();
    // Ignoring is switched on first and then off, so the second pass also shows that the renderers
    // return to being cut by masks.
    for (bool ignore : {true, false})
    {
        group.SetMaskIgnore(ignore);
        for (const auto& [type, renderer] : group.Renderers())
            EXPECT_EQ(renderer->MaskInteraction(),
                      ignore ? SpriteMaskInteraction::None : SpriteMaskInteraction::VisibleOutsideMask);
    }
}

} // namespace
