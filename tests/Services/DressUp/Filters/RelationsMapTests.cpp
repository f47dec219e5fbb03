// The facet maps of the dress-up filter: which options a facet offers after the player's
// selections, which items are found, and the three lists' own facets (clothes, stickers, tattoos).

#include "Services/DressUp/Filters/ClothesRelationsMap.h"
#include "Services/DressUp/Filters/StickersRelationsMap.h"
#include "Services/DressUp/Filters/TattooRelationsMap.h"
#include "Support/DressUp/FakeCatalogue.h"

#include "Platform/Core/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer::DressUpServices::Filters;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using DressUpFakes::FakeCatalogue;
using DressUpFakes::FakeUserClothes;
using DressUpFakes::FakeUserTattoos;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace
{

constexpr RelationType MyItems = RelationType::MyItems;
constexpr RelationType Style = RelationType::Style;
constexpr RelationType Brand = RelationType::Brand;
constexpr RelationType Color = RelationType::Color;

// Arguments run in the order id, style, brand, colour, sub-category; the category is 1 throughout.
// The worn state is not part of the record and comes from FakeUserClothes.
ShortClothesModel Item(int id, int style, int brand, int color, int subCategory)
{
    ShortClothesModel item;
    item.Id = id;
    item.CategoryId = 1;
    item.StyleId = style;
    item.BrandId = brand;
    item.ColorId = color;
    item.SubCategoryId = subCategory;
    return item;
}

// Seven clothes of one category. Style 15 occurs with brand 21 (item 106) and with colour 31
// (item 107) but on no item with both, so it tells the related-values test from the found-items
// test.
class ClothesMapTest : public testing::Test
{
protected:
    ClothesMapTest()
    {
        for (const auto& item : {Item(101, 11, 21, 31, 41), Item(102, 12, 21, 32, 41), Item(103, 13, 22, 31, 42),
                                 Item(104, 11, 22, 32, 42), Item(105, 14, 23, 33, 41), Item(106, 15, 21, 32, 42),
                                 Item(107, 15, 22, 31, 41)})
            FakeCatalogue::Put(catalogue->clothes, item);
        // Has to precede Fill, which hands the worn state to Add for each item; the MyItems
        // options are built from what it sees then.
        clothes->dirty = {101};
        Fill(map);
    }

    void Fill(ClothesRelationsMap& target) const
    {
        for (const auto& item : *catalogue->clothes)
            target.Add(*item.second, clothes->ItemDirty(*item.second));
    }

    std::shared_ptr<FakeCatalogue> catalogue = std::make_shared<FakeCatalogue>();
    std::shared_ptr<FakeUserClothes> clothes = std::make_shared<FakeUserClothes>();
    // Declared last: members are initialised in declaration order, and this one is constructed
    // from the two pointers above.
    ClothesRelationsMap map{catalogue, clothes};
};

std::vector<int> SelectedOf(const BaseRelationsMap& map, RelationType type)
{
    const RelationMap* facet = map.RelationMaps().TryGetValue(type);
    return facet ? facet->Selected().Ids() : std::vector<int>{};
}

struct Step
{
    bool select;
    RelationType type;
    int option;
};

// The steps run first, then `opened` is updated. The lists are what that facet offers, which of
// its options are still selected, and the items found over all facets.
struct Scenario
{
    const char* name;
    std::vector<Step> steps;
    RelationType opened;
    std::vector<int> offered;
    std::vector<int> selectedAfter;
    std::vector<int> found;
};

TEST_F(ClothesMapTest, OffersTheOptionsThatTheOtherFacetsSelectionsLeave)
{
    // Selecting a third facet narrows it to what the found items have. Brand 21 with colour 32
    // leaves 102 and 106; styles 12 and 11 then leave 102, so only style 12 is offered and 11 is
    // deselected. A facet selected first is narrowed by the other selection instead: brand 21
    // occurs with styles 11, 12 and 15 (101, 102, 106), so all three are offered although only 106
    // is found. Where this would leave nothing to offer, the expectation is the full list.
    const std::vector<Scenario> scenarios = {
        {"nothing selected: everything offered, nothing found", {}, Style, {11, 12, 13, 14, 15}, {}, {}},
        {"a facet's own selection does not narrow it",
         {{true, Style, 11}, {true, Style, 12}},
         Style,
         {11, 12, 13, 14, 15},
         {11, 12},
         {101, 104, 102}},
        {"opened while two others are selected: only what a found item has (not 15)",
         {{true, Brand, 21}, {true, Color, 31}},
         Style,
         {11},
         {},
         {101}},
        {"selected first: what occurs with a selected brand, even without a found item",
         {{true, Style, 15}, {true, Brand, 21}},
         Style,
         {11, 12, 15},
         {15},
         {106}},
        {"selected third: narrowed to the found items, the rest deselected silently",
         {{true, Brand, 21}, {true, Color, 32}, {true, Style, 12}, {true, Style, 11}},
         Style,
         {12},
         {12},
         {102}},
        {"selected third with nothing found: everything offered",
         {{true, Brand, 21}, {true, Color, 31}, {true, Style, 12}},
         Style,
         {11, 12, 13, 14, 15},
         {12},
         {}},
        {"no candidate at all: everything offered",
         {{true, Brand, 23}, {true, Color, 31}},
         Style,
         {11, 12, 13, 14, 15},
         {},
         {}},
        {"an emptied facet leaves the selecting order, so colour is second, not third",
         {{true, Style, 11}, {true, Brand, 21}, {true, Color, 31}, {false, Style, 11}},
         Color,
         {31, 32},
         {31},
         {101}},
        {"worn is option 1", {{true, MyItems, 1}, {true, Brand, 21}}, Color, {31}, {}, {101}},
    };

    for (const auto& scenario : scenarios)
    {
        SCOPED_TRACE(scenario.name);
        // A new map per scenario, because selections and the selecting order would otherwise carry
        // over into the next one.
        ClothesRelationsMap fresh(catalogue, clothes);
        Fill(fresh);
        for (const auto& step : scenario.steps)
            fresh.SetSelected(step.select, step.type, step.option);
        // The offer is computed for the opened facet here. It comes before the checks since it can
        // also deselect options.
        fresh.UpdateMapFor(scenario.opened);
        EXPECT_THAT(fresh.GetActual(scenario.opened).Ids(), ElementsAreArray(scenario.offered));
        EXPECT_THAT(SelectedOf(fresh, scenario.opened), ElementsAreArray(scenario.selectedAfter));
        EXPECT_THAT(fresh.GetCorrespondingItems(), ElementsAreArray(scenario.found));
    }
}

TEST_F(ClothesMapTest, KeepsTheFacetsInOrderAndClearsBackToEverything)
{
    std::vector<RelationType> facets;
    for (const auto& [type, facet] : map.RelationMaps())
        facets.push_back(type);
    EXPECT_THAT(facets, ElementsAre(MyItems, Style, Brand, Color, RelationType::SubCategories));
    EXPECT_THAT(map.GetActual(MyItems).Ids(), ElementsAre(1, 0));
    EXPECT_FALSE(map.IsRelationContain(RelationType::Subject));

    // Brand 21 and colour 31 narrow Style to 11, so the full list after ClearSelected shows that
    // the clearing also resets the offer.
    map.SetSelected(true, Brand, 21);
    map.SetSelected(true, Color, 31);
    map.UpdateMapFor(Style);
    EXPECT_EQ(map.SelectedCount(), 2);
    map.ClearSelected();
    EXPECT_EQ(map.SelectedCount(), 0);
    EXPECT_THAT(map.GetActual(Style).Ids(), ElementsAre(11, 12, 13, 14, 15));
    EXPECT_THAT(map.GetCorrespondingItems(), IsEmpty());
    // The clearing leaves the selecting order as it was.
    EXPECT_EQ(map.SelectingOrder().size(), 2u);

    // A facet the map lacks is ignored everywhere.
    map.SetSelected(true, RelationType::Subject, 1);
    map.UpdateMapFor(RelationType::Subject);
    EXPECT_THAT(map.GetActual(RelationType::Subject).Ids(), IsEmpty());
    EXPECT_EQ(map.SelectedCount(), 0);
}

TEST_F(ClothesMapTest, CheckIdAsksTheCatalogueAndTheWornStateNow)
{
    EXPECT_TRUE(map.CheckId(101, MyItems, 1));
    EXPECT_TRUE(map.CheckId(102, MyItems, 0));
    EXPECT_TRUE(map.CheckId(102, RelationType::SubCategories, 41));
    EXPECT_FALSE(map.CheckId(102, Brand, 22));
    EXPECT_FALSE(map.CheckId(102, RelationType::Subject, 0));
    // An item the catalogue no longer knows matches nothing.
    EXPECT_FALSE(map.CheckId(999, Style, 11));
    // The map is not refilled, so the changed answer for 101 comes from asking the worn state at
    // the time of the call, not from the option stored by Add.
    clothes->dirty.clear();
    EXPECT_TRUE(map.CheckId(101, MyItems, 0));
}

// Found items over hand-made facets, where one item may sit under two options of a facet.
class PlainMap final : public BaseRelationsMap
{
public:
    // Answers false throughout, yet items are found below: the found list comes from the relations
    // added and not from CheckId.
    bool CheckId(int, RelationType, int) const override { return false; }
    // Keeps the items in the given order, which the expectations below depend on. Calling it again
    // with the same item under another option puts that item under both.
    void Items(RelationType type, int option, std::initializer_list<int> items)
    {
        for (int item : items)
            AddRelation(type, option, item, {});
    }
};

TEST(RelationsMapFoundItemsTest, JoinsOptionsByOrAndFacetsByAndDrivenByTheLongestList)
{
    PlainMap map;
    map.Items(Style, 1, {5, 3});
    map.Items(Style, 2, {3, 7});
    map.Items(Brand, 1, {7, 3, 5, 9});
    map.Items(Brand, 2, {11});

    map.SetSelected(true, Style, 1);
    EXPECT_THAT(map.GetCorrespondingItems(), ElementsAre(5, 3));
    map.SetSelected(true, Style, 2);
    EXPECT_THAT(map.GetCorrespondingItems(), ElementsAre(5, 3, 7)); // 3 once
    // Two lists of four: the first facet drives.
    map.SetSelected(true, Brand, 1);
    // Style counts 2 + 2 = 4 because item 3 is counted under both options, which ties with Brand's
    // four. Item 9 drops out as no selected style has it.
    EXPECT_THAT(map.GetCorrespondingItems(), ElementsAre(5, 3, 7));
    // Brand's list of five now drives.
    map.SetSelected(true, Brand, 2);
    // Brand now counts 4 + 1 = 5 against 4, so the order is Brand's: 7, 3, 5. Items 9 and 11 have
    // no selected style.
    EXPECT_THAT(map.GetCorrespondingItems(), ElementsAre(7, 3, 5));
    // A selection in selection order: option 2 of Style before option 1.
    map.SetSelected(false, Brand, 2);
    map.SetSelected(false, Brand, 1);
    map.SetSelected(false, Style, 1);
    map.SetSelected(true, Style, 1);
    EXPECT_THAT(map.GetCorrespondingItems(), ElementsAre(3, 7, 5));
}

StickerModel Sticker(int id, const char* subject, int subjectId, int subjectOrder, int location, const char* place)
{
    StickerModel sticker;
    sticker.Id = id;
    sticker.Subject = subject;
    sticker.SubjectId = subjectId;
    sticker.SubjectOrderId = subjectOrder;
    sticker.LocationId = location;
    sticker.Location = place;
    return sticker;
}

TEST(StickersRelationsMapTest, KeysSubjectsByTheirTextInOrderOfFirstAppearance)
{
    auto catalogue = std::make_shared<FakeCatalogue>();
    // Stickers 1 and 3 share option 0 through the text "Stars" although their subject ids are 7
    // and 9; 1 and 4 share id 7 but differ in case, so sticker 4 gets option 2. "Hearts" is option
    // 1.
    for (const auto& sticker : {Sticker(1, "Stars", 7, 30, 2, "Cheek"), Sticker(2, "Hearts", 8, 10, 3, "Arm"),
                                Sticker(3, "Stars", 9, 5, 3, "Upper arm"), Sticker(4, "stars", 7, 1, 2, "Face")})
        FakeCatalogue::Put(catalogue->stickers, sticker);
    StickersRelationsMap map(catalogue);
    for (const auto& sticker : catalogue->Stickers())
        map.Add(*sticker);

    EXPECT_THAT(map.GetActual(RelationType::Subject).Ids(), ElementsAre(0, 1, 2));
    ASSERT_NE(map.GetSubject(0), nullptr);
    EXPECT_EQ(map.GetSubject(0)->Name, "Stars");
    EXPECT_EQ(map.GetSubject(0)->OrderIndex, 30); // the first sticker's
    EXPECT_EQ(map.GetSubject(2)->Name, "stars");  // case counts
    EXPECT_EQ(map.GetSubject(3), nullptr);
    // The first sticker at a location names it: sticker 2 gives "Arm", and "Upper arm" from
    // sticker 3 does not replace it.
    EXPECT_EQ(map.GetLocation(3), "Arm");
    // An unknown location gives an empty text, while an unknown subject gives null.
    EXPECT_EQ(map.GetLocation(4), "");

    map.SetSelected(true, RelationType::Subject, 0);
    EXPECT_THAT(map.GetCorrespondingItems(), ElementsAre(1, 3));
    map.SetSelected(true, RelationType::Location, 3);
    map.UpdateMapFor(RelationType::Subject);
    // Stickers 2 and 3 are at location 3, so Hearts (1) and Stars (0) remain; "stars" (2) occurs
    // only at location 2.
    EXPECT_THAT(map.GetActual(RelationType::Subject).Ids(), ElementsAre(0, 1));
    EXPECT_THAT(map.GetCorrespondingItems(), ElementsAre(3));

    EXPECT_TRUE(map.CheckId(3, RelationType::Subject, 0));
    EXPECT_FALSE(map.CheckId(4, RelationType::Subject, 0));
    EXPECT_TRUE(map.CheckId(4, RelationType::Location, 2));
    EXPECT_FALSE(map.CheckId(4, RelationType::Subject, 9));
    EXPECT_FALSE(map.CheckId(99, RelationType::Location, 2));
}

TEST(TattooRelationsMapTest, OwnedIsOptionZeroAndLocationsComeFromTheCatalogue)
{
    auto catalogue = std::make_shared<FakeCatalogue>();
    auto owned = std::make_shared<FakeUserTattoos>();
    FakeCatalogue::Put(catalogue->tattooLocations, TattooLocationModel{4, "Back", {}});
    for (const auto& [id, color, location] : {std::tuple{1, 31, 4}, std::tuple{2, 32, 4}, std::tuple{3, 31, 77}})
    {
        TattooModel tattoo;
        tattoo.Id = id;
        tattoo.ColorId = color;
        tattoo.LocationId = location;
        FakeCatalogue::Put(catalogue->tattoos, tattoo);
    }
    // Set before the relations are added, so that tattoo 2 is filed under option 0 and the others
    // under 1. The same facet means something else for clothes, where option 1 is worn.
    owned->owned = {2};
    TattooRelationsMap map(catalogue, owned);
    map.AddRelationsRange(catalogue->TattooModels());

    std::vector<RelationType> facets;
    for (const auto& [type, facet] : map.RelationMaps())
        facets.push_back(type);
    EXPECT_THAT(facets, ElementsAre(Color, RelationType::Location, MyItems));
    EXPECT_THAT(map.GetActual(MyItems).Ids(), ElementsAre(1, 0));
    // The tattoo at a location the catalogue lacks has no location option.
    EXPECT_THAT(map.GetActual(RelationType::Location).Ids(), ElementsAre(4));

    map.SetSelected(true, MyItems, 0);
    EXPECT_THAT(map.GetCorrespondingItems(), ElementsAre(2));
    EXPECT_TRUE(map.CheckId(2, MyItems, 0));
    EXPECT_TRUE(map.CheckId(1, MyItems, 1));
    // False although the tattoo's own LocationId is 77: without a catalogue record the location is
    // no option.
    EXPECT_FALSE(map.CheckId(3, RelationType::Location, 77));
    // CheckId answers false for a facet this map lacks, whereas GetRelationId below throws for it.
    EXPECT_FALSE(map.CheckId(1, Style, 0));
    EXPECT_FALSE(map.CheckId(99, Color, 31));

    TattooModel tattoo;
    // Caught by hand, since EXPECT_THROW checks the type but gives no access to the message.
    // ADD_FAILURE reports the case where nothing is thrown.
    try
    {
        (void)map.GetRelationId(tattoo, Style);
        ADD_FAILURE() << "no exception";
    }
    catch (const Platform::ArgumentOutOfRangeException& error)
    {
        EXPECT_THAT(error.Message(), testing::HasSubstr("'type'"));
    }
}

} // namespace
