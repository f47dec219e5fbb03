// The local server's dressed model: every picture the catalogue announces is drawn, at the size
// and pivot its record gives, in the colour the probe sheet says; the start-up metadata carries
// the model's placement; the catalogue covers every layer and mask case the client handles.

#include "CatalogueFixtures.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Text/EnumTraits.h"
#include "ProbeSheet.h"
#include "StatelessOperations.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

namespace
{

using namespace DevServer;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Platform::Engine::Texture2D;

// Clothing picture types that the first test asks for on every item. Each needs its own case in
// Announces: a type added here alone would fall to the default there and be expected never to be
// drawn.
constexpr DressupImageType ModelTypes[] = {DressupImageType::FullFront, DressupImageType::FullMid,
                                           DressupImageType::FullBack,  DressupImageType::FullSleeves,
                                           DressupImageType::SleevesBack, DressupImageType::Mask,
                                           DressupImageType::SleevesMask};

// Tells whether an item's flags promise a picture of this type, giving the tests an expectation
// that doesn't depend on the painter.
bool Announces(DressupFlags flags, DressupImageType type)
{
    switch (type)
    {
    case DressupImageType::FullFront:
        return HasFlag(flags, DressupFlags::HasFullFrontImage);
    case DressupImageType::FullMid:
        return HasFlag(flags, DressupFlags::HasFullMidImage);
    case DressupImageType::FullBack:
        return HasFlag(flags, DressupFlags::HasFullBackImage);
    case DressupImageType::FullSleeves:
        return HasFlag(flags, DressupFlags::HasFullSleevesImage);
    case DressupImageType::SleevesBack:
        return HasFlag(flags, DressupFlags::HasSleevesBackImage);
    case DressupImageType::Mask:
        return HasFlag(flags, DressupFlags::HasMask);
    case DressupImageType::SleevesMask:
        return HasFlag(flags, DressupFlags::HasSleevesMask);
    default:
        return false;
    }
}

// Picture names carry the enum name in lower case, so FullFront becomes "fullfront". The cast to
// unsigned char is needed because std::tolower is undefined for negative char values.
std::string Lower(DressupImageType type)
{
    std::string name = Platform::Text::EnumToString(type);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The painted picture, decoded; a failure when the sheet does not draw it.
std::unique_ptr<Texture2D> Painted(const std::string& name, const CatalogueFixtures& catalogue)
{
    auto png = ProbeSheet::Paint(name, catalogue);
    if (!png)
        return nullptr;
    // The 1 by 1 size is only a start: loading the PNG gives the texture the picture's own
    // dimensions, which the size checks below compare.
    auto texture = std::make_unique<Texture2D>(1, 1);
    texture->LoadImage(std::span(reinterpret_cast<const uint8_t*>(png->data()), png->size()));
    return texture;
}

class ProbeSheetTest : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so every test generates its own catalogue and
    // shares no changes with the others.
    CatalogueFixtures catalogue = CatalogueFixtures::Generate(200);
};

TEST_F(ProbeSheetTest, EveryModelPictureTheCatalogueAnnouncesIsDrawnAtTheSizeOfItsPlace)
{
    int drawn = 0;
    for (const auto& item : catalogue.Clothes.Clothes.Get())
    {
        const auto* layout = ProbeSheet::LayoutOf(item.SubCategoryId);
        // Stops the test here, since the layout pointer is dereferenced further down.
        ASSERT_NE(layout, nullptr) << item.SubCategoryId;
        for (DressupImageType type : ModelTypes)
        {
            const auto name = "clothes/" + std::to_string(item.Id) + "_" + Lower(type) + ".png";
            auto picture = Painted(name, catalogue);
            // Checks both directions: an announced picture that is missing fails, and so does a
            // drawn picture that no flag announces. After it, a null picture simply means the item
            // doesn't have that type.
            ASSERT_EQ(picture != nullptr, Announces(item.Flags, type)) << name;
            if (!picture)
                continue;
            ++drawn;
            // Every picture drawn must also have an offset in the item's record; a missing one
            // shows up as an exception.
            EXPECT_NO_THROW(item.Offsets->GetOffset(type)) << name;
            const auto* place = layout->PictureOf(type);
            EXPECT_EQ(picture->Width(), place->Where.width) << name;
            EXPECT_EQ(picture->Height(), place->Where.height) << name;
        }
    }
    // Guards against an empty pass: if no item announced anything, the loop above would succeed
    // without having compared a single size.
    EXPECT_GT(drawn, 200);

    for (const auto& group : catalogue.HairGroups.Items.Get())
        for (const auto& hair : group.HairModels.Get())
            for (DressupImageType type : {DressupImageType::FullFront, DressupImageType::FullMid, DressupImageType::FullBack})
            {
                const auto name = "hair/" + std::to_string(hair.Id) + "_" + Lower(type) + ".png";
                // Hair flags belong to the group, so all models in one group are expected to have
                // the same set of pictures.
                EXPECT_EQ(Painted(name, catalogue) != nullptr, Announces(group.Flags, type)) << name;
            }
    std::set<std::string> makeUpColours;
    for (const auto& makeUp : catalogue.Makeups.Items.Get())
        for (int skinType : {1, 4, 8})
        {
            // The skin type is part of the name, as in "makeup/301_fullfront_4.png"; without that
            // suffix the sheet draws nothing, as the list at the end of this test checks.
            const auto name = "makeup/" + std::to_string(makeUp.Id) + "_fullfront_" + std::to_string(skinType) + ".png";
            auto picture = Painted(name, catalogue);
            ASSERT_NE(picture, nullptr) << name;
            const auto pixel = picture->GetPixel(1, 1);
            // Keyed on red and green only and gathered over all make-up items, so blue plays no
            // part in telling two colours apart.
            makeUpColours.insert(std::to_string(pixel.r) + "," + std::to_string(pixel.g));
        }
    EXPECT_GE(makeUpColours.size(), 3u) << "each skin type has a colour of its own";
    for (const auto& sticker : catalogue.Stickers.Items.Get())
    {
        auto picture = Painted("stickers/" + std::to_string(sticker.Id) + ".png", catalogue);
        ASSERT_NE(picture, nullptr);
        // The expected box comes from the sticker's location, so stickers at the same location
        // share one width.
        EXPECT_EQ(picture->Width(), ProbeSheet::StickerBox(sticker.LocationId).width);
    }
    for (const auto& collection : catalogue.TattooCollections)
        for (const auto& tattoo : collection.Tattoos.Get())
            EXPECT_NE(Painted("tattoos/" + std::to_string(tattoo.Id) + ".png", catalogue), nullptr);
    for (const char* name : {"underwear/top.png", "underwear/bottom.png"})
        EXPECT_NE(Painted(name, catalogue), nullptr) << name;

    // Anything else is not the model's: the server draws its gradient.
    for (const char* name : {"clothes/1_fullfront.png", "clothes/1000_icon.png", "stickers/701_icon.png",
                             "makeup/301_fullfront.png", "skin/1.png", "clothes/x_fullfront.png"})
        EXPECT_EQ(ProbeSheet::Paint(name, catalogue), std::nullopt) << name;
}

// Uses one mask and one front picture as samples: the mask is checked through its decoded pixels,
// the front through the layout's own Covers.
TEST_F(ProbeSheetTest, AMaskLeavesItsBandClearAndASidesPictureItsMiddle)
{
    const auto* skirt = ProbeSheet::LayoutOf(61);
    const auto* mask = skirt->PictureOf(DressupImageType::Mask);
    int id = 0;
    // There is no break, so the last item of the subcategory in catalogue order supplies the mask.
    for (const auto& item : catalogue.Clothes.Clothes.Get())
        if (item.SubCategoryId == 61)
            id = item.Id;
    auto picture = Painted("clothes/" + std::to_string(id) + "_mask.png", catalogue);
    ASSERT_NE(picture, nullptr);
    // Texture rows count from the bottom; the sheet's from the top.
    auto alphaAtBodyRow = [&](int row)
    { return picture->GetPixel(3, picture->Height() - 1 - (row - mask->Where.y)).a; };
    // The band is half-open: first is the first clear row and second the first opaque row after
    // it. The rows on either side of both edges are sampled, so a shift by one is caught. Body
    // rows are converted on the way: with a mask at y 100 and 50 high, body row 110 is sheet row
    // 10 and texture row 50 - 1 - 10 = 39.
    EXPECT_EQ(alphaAtBodyRow(mask->Band.first - 1), 255);
    EXPECT_EQ(alphaAtBodyRow(mask->Band.first), 0);
    EXPECT_EQ(alphaAtBodyRow(mask->Band.second - 1), 0);
    EXPECT_EQ(alphaAtBodyRow(mask->Band.second), 255);

    const auto* jacket = ProbeSheet::LayoutOf(101)->PictureOf(DressupImageType::FullFront);
    // Ten rows below the top the left edge is covered and the middle isn't. For a picture at x 20
    // and 40 wide, that means x 20 is painted and x 40 is left open.
    EXPECT_TRUE(jacket->Covers(jacket->Where.x, jacket->Where.y + 10));
    EXPECT_FALSE(jacket->Covers(jacket->Where.x + jacket->Where.width / 2, jacket->Where.y + 10));
}

// Checks the breadth of the generated data rather than pictures: each case must occur somewhere,
// and identifiers in one part must exist in the part they refer to.
TEST_F(ProbeSheetTest, TheCatalogueAndTheStartUpMetadataCoverTheModelsCases)
{
    std::set<DressupMaskConfigurationType> configurations;
    bool ignoresMask = false;
    bool removesTop = false;
    bool removesBottom = false;
    bool tuckable = false;
    bool untuckable = false;
    for (const auto& category : catalogue.Categories.Items.Get())
        for (const auto& sub : category.SubCategories.Get())
        {
            // Only the keys matter here; the set merges them over all subcategories.
            for (const auto& [configuration, ranges] : sub.LayerSetups.Get())
                configurations.insert(configuration);
            ignoresMask = ignoresMask || sub.IgnoreMask;
            removesTop = removesTop || sub.RemoveTopUnderwear;
            removesBottom = removesBottom || sub.RemoveBottomUnderwear;
            // A subcategory can be tucked when it has a tuck layer index. Both kinds must occur,
            // hence the two separate flags.
            tuckable = tuckable || sub.Positioning->TuckFrontLayerIndex.has_value();
            untuckable = untuckable || !sub.Positioning->TuckFrontLayerIndex.has_value();
        }
    // Compared as a whole set, so an additional configuration fails as well as a missing one.
    EXPECT_EQ(configurations, (std::set{DressupMaskConfigurationType::Front, DressupMaskConfigurationType::FrontTuck,
                                        DressupMaskConfigurationType::Sleeves}));
    EXPECT_TRUE(ignoresMask && removesTop && removesBottom && tuckable && untuckable);

    // Mid, mask and sleeves pictures on some items only.
    for (DressupFlags flag : {DressupFlags::HasFullMidImage, DressupFlags::HasMask, DressupFlags::HasFullSleevesImage,
                              DressupFlags::HasSleevesMask, DressupFlags::HasSleevesBackImage})
    {
        int with = 0;
        for (const auto& item : catalogue.Clothes.Clothes.Get())
            with += HasFlag(item.Flags, flag) ? 1 : 0;
        // The count must lie strictly between none and all: at zero the picture would never be
        // exercised, at the full count its absence never would.
        EXPECT_GT(with, 0) << static_cast<int>(flag);
        EXPECT_LT(with, static_cast<int>(catalogue.Clothes.Clothes->size())) << static_cast<int>(flag);
    }

    // The metadata is built by a direct call with a base address; this fixture starts no server.
    const DressupMetadata metadata = DressupMetadataOf("http://127.0.0.1:1/");
    EXPECT_FALSE(metadata.HairPositioning.IsNull());
    EXPECT_FALSE(metadata.MakeupPositioning.IsNull());
    EXPECT_FALSE(metadata.TopUnderwearMetadata.IsNull());
    EXPECT_FALSE(metadata.BottomUnderwearMetadata.IsNull());
    const auto& anchors = metadata.StickersMetadata.Get();
    std::set<int> ids;
    for (const auto* anchor : {&anchors.Background(), &anchors.LeftFront(), &anchors.LeftHand(), &anchors.RightFront(),
                               &anchors.RightHand()})
    {
        // Has to come before the next line, which dereferences the anchor.
        ASSERT_FALSE(anchor->IsNull());
        ids.insert((*anchor)->Id());
    }
    // Five anchors yield five different ids only if none is repeated; two sharing an id would
    // leave four entries in the set and fail here.
    EXPECT_EQ(ids, (std::set{1, 2, 3, 4, 5}));
    for (const auto& sticker : catalogue.Stickers.Items.Get())
        EXPECT_TRUE(ids.contains(sticker.LocationId)) << sticker.Id;
    std::set<int> places;
    for (const auto& location : catalogue.TattooLocations)
        places.insert(location.Id);
    for (const auto& collection : catalogue.TattooCollections)
        for (const auto& tattoo : collection.Tattoos.Get())
        {
            // The same rule for tattoos: a location id has to be in the catalogue's own list, and
            // the record must hold an offset for the front picture.
            EXPECT_TRUE(places.contains(tattoo.LocationId)) << tattoo.Id;
            EXPECT_NO_THROW(tattoo.OffsetsJson->GetOffset(DressupImageType::FullFront));
        }

    // The probe look: eight clothes, three stickers, two tattoos, all of the catalogue.
    const auto look = ProbeSheet::Probe(catalogue);
    EXPECT_EQ(look.ClothesIds.size(), 8u);
    // The size check alone would accept an id of 0, so zeros are counted separately.
    EXPECT_EQ(std::count(look.ClothesIds.begin(), look.ClothesIds.end(), 0), 0);
    EXPECT_EQ(look.StickerIds.size(), 3u);
    EXPECT_EQ(look.TattooIds.size(), 2u);
}

} // namespace
