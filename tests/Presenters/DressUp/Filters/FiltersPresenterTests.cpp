// The filter presenters against a fake view: the map of the list shown at activation, the option
// records, the counters, what is published on confirmation and when the result is cleared.

#include "Presenters/DressUp/Filters/ClothesFiltersPresenter.h"
#include "Presenters/DressUp/Filters/StickersFiltersPresenter.h"
#include "Presenters/DressUp/Filters/TattooFiltersPresenter.h"
#include "Services/DressUp/Filters/FiltersService.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/DressUp/FakeDressUpViewService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace Drapo::PresentationLayer::Presenters::DressUp::Filters;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService;
using Drapo::ApplicationLayer::DressUpServices::Filters::IFiltersService;
using Drapo::ApplicationLayer::DressUpServices::Filters::RelationType;
using Drapo::ApplicationLayer::UserServices::ViewType;
using DressUpFakes::FakeCatalogue;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// What the presenter showed: the options of each facet by their display text, the counters and
// how often the toggles were cleared.
template <typename TView>
class RecordingView final : public TView
{
public:
    void CreateOptions(RelationType relationType, std::vector<FilterOptionDto> list) override
    {
        // A later call for the same facet replaces its options, so the tests see what the view
        // would show last.
        options[relationType] = std::move(list);
    }
    void UpdateSelectedOptionsCount(int selected, int found) override { counters = {selected, found}; }
    void ClearSelected() override { ++cleared; }

    // Display texts in the order the presenter handed them over. A facet that was not shown gives
    // an empty list; looking it up with find leaves the map unchanged, which indexing would not.
    std::vector<std::string> Names(RelationType type) const
    {
        std::vector<std::string> names;
        if (auto at = options.find(type); at != options.end())
            for (const auto& option : at->second)
                names.push_back(option.Name.Text);
        return names;
    }

    std::map<RelationType, std::vector<FilterOptionDto>> options;
    // Starts at -1 so that a reported (0, 0) can be told from counters that were not reported at
    // all.
    std::pair<int, int> counters{-1, -1};
    int cleared = 0;
};

// Builds a catalogue item whose category, style, brand and colour the test chooses. The
// sub-category is the same for each item, so it cannot tell two of them apart.
ShortClothesModel Clothes(int id, int category, int style, int brand, int color, bool hidden = false)
{
    ShortClothesModel item;
    item.Id = id;
    item.CategoryId = category;
    item.StyleId = style;
    item.BrandId = brand;
    item.ColorId = color;
    item.SubCategoryId = 41;
    item.IsHidden = hidden;
    return item;
}

// Category 5 holds item 1 (worn) and item 2 (hidden, not worn); item 3 sits in category 6 with the
// style, brand and colour of item 1, so it would show up in the found items if the presenter mixed
// categories. Brand 22 of item 2 is left out of the catalogue for the test of missing names.
class ClothesFiltersPresenterTest : public testing::Test
{
protected:
    ClothesFiltersPresenterTest()
    {
        FakeCatalogue::Put(catalogue->clothes, Clothes(1, 5, 11, 21, 31));
        FakeCatalogue::Put(catalogue->clothes, Clothes(2, 5, 12, 22, 32, true));
        FakeCatalogue::Put(catalogue->clothes, Clothes(3, 6, 11, 21, 31));
        FakeCatalogue::Put(catalogue->styles, StyleModel{11, "Casual", 2});
        FakeCatalogue::Put(catalogue->styles, StyleModel{12, "Party", 1});
        FakeCatalogue::Put(catalogue->brands, BrandModel{21, "Zeta", {}, {}});
        FakeCatalogue::Put(catalogue->colors, ColorModel{31, "Red", "FF0000", 3, true});
        FakeCatalogue::Put(catalogue->colors, ColorModel{32, "Red and blue", "FF0000;0000FF", 1, true});
        CategoryModel tops;
        tops.Id = 5;
        tops.DefaultName = "Tops";
        FakeCatalogue::Put(catalogue->categories, tops);
        dressUpView->category = 5;
        clothes->dirty = {1};
        // Counts the announcements of the filters service, so a test can tell a confirmation from
        // a mere change of selection.
        published = filters->Changed().Subscribe([this](Platform::Unit) { ++changes; });
    }
    // The callback writes to a member of this fixture, so it is detached before the members are
    // destroyed.
    ~ClothesFiltersPresenterTest() override { published.Dispose(); }

    std::shared_ptr<FakeCatalogue> catalogue = std::make_shared<FakeCatalogue>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> clothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> dressUpView =
        std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<FiltersService> filters = std::make_shared<FiltersService>();
    RecordingView<IClothesFiltersView> view;
    // Declared after everything it is built from, because members are initialised in order of
    // declaration. It also keeps a plain pointer to the view, which therefore has to outlive it.
    ClothesFiltersPresenter presenter{&view, catalogue, filters, dressUpView, clothes};
    Platform::Disposable published;
    int changes = 0;
};

TEST_F(ClothesFiltersPresenterTest, ActivationBuildsTheCurrentCategoryWithHiddenItemsAndItsWornState)
{
    // A facet counts as valid only once activation has built the map, so the same question is
    // answered with true after Activate.
    EXPECT_FALSE(presenter.IsRelationValid(RelationType::Style));
    presenter.UpdateActual(RelationType::Style); // no map yet: nothing happens
    EXPECT_TRUE(view.options.empty());

    presenter.Activate();
    // With nothing selected the found count is 0, not 2, although the category has two items.
    EXPECT_EQ(view.counters, std::make_pair(0, 0));
    EXPECT_TRUE(presenter.IsRelationValid(RelationType::Style));
    // Clothes have no subject; that facet appears with the stickers below.
    EXPECT_FALSE(presenter.IsRelationValid(RelationType::Subject));
    presenter.UpdateActual(RelationType::Style);
    // Both items of category 5, the hidden one too; category 6 is another list.
    EXPECT_THAT(view.Names(RelationType::Style), ElementsAre("Casual", "Party"));
    // The list does not follow OrderIndex: Casual with 2 stands before Party with 1. The index is
    // passed along for the view.
    EXPECT_EQ(view.options[RelationType::Style][0].OrderIndex, 2);
    presenter.UpdateActual(RelationType::MyItems);
    ASSERT_EQ(view.options[RelationType::MyItems].size(), 2u);
    // The second field tells the kinds of text apart: true goes with a key such as UI/Filter_Worn,
    // false with a catalogue text such as "Red and blue".
    EXPECT_EQ(view.options[RelationType::MyItems][0].Name, (FilterTextDto{"UI/Filter_Worn", true}));
    EXPECT_EQ(view.options[RelationType::MyItems][0].Id, 1);

    // Id 1 is the worn option checked just above. One option is selected and it matches item 1
    // only, hence the counters (1, 1).
    presenter.UpdateSelected(true, RelationType::MyItems, 1);
    EXPECT_EQ(view.counters, std::make_pair(1, 1));
    // Confirming is what moves the found ids into the filters service; selecting alone only
    // updated the view's counters.
    presenter.OnShow();
    EXPECT_THAT(filters->FoundedItems(), ElementsAre(1));

    // The look was renewed: after the next activation the item counts as not worn.
    presenter.Deactivate();
    // Deactivation takes the published result back, so no list stays filtered by a presenter that
    // is no longer active.
    EXPECT_EQ(filters->CategoryId(), IFiltersService::NoCategory);
    clothes->dirty.clear();
    // The worn state is read while the map is built, so a second activation is needed to notice
    // the change. The earlier selection is gone too, as the counters show.
    presenter.Activate();
    EXPECT_EQ(view.counters, std::make_pair(0, 0));
    presenter.UpdateActual(RelationType::MyItems);
    // Both items are unworn now and share one option; a worn option without items is not offered.
    ASSERT_EQ(view.options[RelationType::MyItems].size(), 1u);
    EXPECT_EQ(view.options[RelationType::MyItems][0].Name, (FilterTextDto{"UI/Filter_Unworn", true}));
}

TEST_F(ClothesFiltersPresenterTest, OptionRecordsCarryTheCatalogueTextsAndColourCodesUnchanged)
{
    presenter.Activate();
    presenter.UpdateActual(RelationType::Color);
    const auto& colors = view.options[RelationType::Color];
    // One option for each colour in use: 31 from item 1 and 32 from the hidden item 2.
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[1].Name, (FilterTextDto{"Red and blue", false}));
    // A two-colour code reaches the view in one piece, with the separator still in it; the
    // presenter does not split it.
    EXPECT_EQ(colors[1].ColorCode, "FF0000;0000FF");
    EXPECT_EQ(colors[1].OrderIndex, 1);
    // A brand the catalogue lacks (22) shows an empty literal.
    presenter.UpdateActual(RelationType::Brand);
    EXPECT_THAT(view.Names(RelationType::Brand), ElementsAre("Zeta", ""));
    // The key is "Clothes/" followed by the default name of the category, here Tops.
    EXPECT_EQ(presenter.GetHeaderText(), (FilterTextDto{"Clothes/Tops", true}));
    // The category changes without a new activation and the header follows, so it is worked out at
    // each call. Category 99 has no entry in the catalogue, which leaves the prefix alone.
    dressUpView->category = 99;
    EXPECT_EQ(presenter.GetHeaderText(), (FilterTextDto{"Clothes/", true}));
}

TEST_F(ClothesFiltersPresenterTest, ConfirmingPublishesAndLeavingForCategorySelectionClearsEverything)
{
    presenter.Activate();
    // Nothing selected: an empty result for the list, so the list shows everything.
    presenter.OnShow();
    // One confirmation gives one announcement, even when nothing was selected.
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(filters->SelectedRelations(), IsEmpty());
    EXPECT_THAT(filters->FoundedItems(), IsEmpty());
    EXPECT_EQ(filters->CategoryId(), 5);

    // Brand is chosen before style, yet the published relations come back as style, brand: their
    // order does not depend on the order of the choices.
    presenter.UpdateSelected(true, RelationType::Brand, 21);
    presenter.UpdateSelected(true, RelationType::Style, 11);
    presenter.OnShow();
    EXPECT_THAT(filters->SelectedRelations(), ElementsAre(RelationType::Style, RelationType::Brand));
    // Item 1 has both brand 21 and style 11. Item 3 has them too but belongs to category 6, and
    // item 2 has neither.
    EXPECT_THAT(filters->FoundedItems(), ElementsAre(1));

    dressUpView->ChangeViewType(ViewType::Filter); // any other view type keeps the filter
    EXPECT_EQ(view.cleared, 0);
    // Going back to the choice of categories resets four things together: the toggles of the view,
    // the counters, the published result and the selection inside the map. Leaving one behind
    // would let them disagree.
    dressUpView->ChangeViewType(ViewType::CategorySelect);
    EXPECT_EQ(view.cleared, 1);
    EXPECT_EQ(view.counters, std::make_pair(0, 0));
    EXPECT_EQ(filters->CategoryId(), IFiltersService::NoCategory);
    EXPECT_EQ(presenter.GetCurrentRelationsMap()->SelectedCount(), 0);

    // Once inactive, the view type no longer reaches the presenter.
    presenter.Deactivate();
    // Taken after Deactivate, so an announcement made by the deactivation itself is not counted
    // against the view change that follows.
    const int before = changes;
    dressUpView->ChangeViewType(ViewType::CategorySelect);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(view.cleared, 1);
}

TEST_F(ClothesFiltersPresenterTest, ACategoryWithoutItemsGivesAnEmptyMap)
{
    dressUpView->category = 77;
    presenter.Activate();
    EXPECT_EQ(view.counters, std::make_pair(0, 0));
    // Facets come from the items found, so without items even MyItems is not valid.
    EXPECT_FALSE(presenter.IsRelationValid(RelationType::MyItems));
    presenter.OnShow();
    // The confirmation still publishes the category, with an empty list of found items.
    EXPECT_EQ(filters->CategoryId(), 77);
    EXPECT_THAT(filters->FoundedItems(), IsEmpty());
}

TEST(StickerAndTattooFiltersPresenterTest, OptionRecordsOfTheirFacets)
{
    auto catalogue = std::make_shared<FakeCatalogue>();
    auto filters = std::make_shared<FiltersService>();
    auto dressUpView = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    // A sticker carries its own subject and location texts, so this half needs no further tables
    // in the catalogue.
    StickerModel sticker;
    sticker.Id = 1;
    sticker.Subject = "<b>Stars";
    sticker.SubjectOrderId = 4;
    sticker.LocationId = 3;
    sticker.Location = "Cheek";
    FakeCatalogue::Put(catalogue->stickers, sticker);

    RecordingView<IStickersFiltersView> stickersView;
    StickersFiltersPresenter stickers(&stickersView, catalogue, filters, dressUpView);
    stickers.Activate();
    stickers.UpdateActual(RelationType::Subject);
    ASSERT_EQ(stickersView.options[RelationType::Subject].size(), 1u);
    // The text as the catalogue has it: the view escapes it.
    EXPECT_EQ(stickersView.options[RelationType::Subject][0].Name, (FilterTextDto{"<b>Stars", false}));
    EXPECT_EQ(stickersView.options[RelationType::Subject][0].OrderIndex, 4);
    stickers.UpdateActual(RelationType::Location);
    EXPECT_THAT(stickersView.Names(RelationType::Location), ElementsAre("Cheek"));
    stickers.UpdateSelected(true, RelationType::Location, 3);
    stickers.OnShow();
    // Stickers publish under a fixed category of their own, not under the one the dress-up view
    // has open.
    EXPECT_EQ(filters->CategoryId(), IFiltersService::StickersCategory);
    EXPECT_THAT(filters->FoundedItems(), ElementsAre(1));

    auto owned = std::make_shared<DressUpFakes::FakeUserTattoos>();
    // Both tattoos share colour 31 and location 2, so each of those facets has a single option;
    // only ownership separates 7 from 8.
    for (int id : {7, 8})
    {
        TattooModel tattoo;
        tattoo.Id = id;
        tattoo.ColorId = 31;
        tattoo.LocationId = 2;
        FakeCatalogue::Put(catalogue->tattoos, tattoo);
    }
    FakeCatalogue::Put(catalogue->tattooLocations, TattooLocationModel{2, "Wrist", {}});
    FakeCatalogue::Put(catalogue->colors, ColorModel{31, "Black", "000000", 6, false});
    owned->owned = {8};
    RecordingView<ITattoosFiltersView> tattoosView;
    // Uses the same filters service as the stickers, so its confirmation replaces the category and
    // found items the stickers left there.
    TattooFiltersPresenter tattoos(&tattoosView, catalogue, filters, dressUpView, owned);
    tattoos.Activate();
    tattoos.UpdateActual(RelationType::MyItems);
    const auto& mine = tattoosView.options[RelationType::MyItems];
    ASSERT_EQ(mine.size(), 2u);
    // Tattoo 7 is not owned and comes first, so its option is listed first, while the order index
    // places owned (0) before not owned (1).
    EXPECT_EQ(mine[0].Name, (FilterTextDto{"UI/NotOwned", true}));
    EXPECT_EQ(mine[0].OrderIndex, 1);
    EXPECT_EQ(mine[1].Name, (FilterTextDto{"UI/Owned", true}));
    EXPECT_EQ(mine[1].OrderIndex, 0);
    tattoos.UpdateActual(RelationType::Location);
    EXPECT_THAT(tattoosView.Names(RelationType::Location), ElementsAre("Wrist"));
    tattoos.UpdateActual(RelationType::Color);
    EXPECT_EQ(tattoosView.options[RelationType::Color][0].ColorCode, "000000");
    // Id 0 is the owned option here, so only tattoo 8 is found; for clothes the worn option had id
    // 1.
    tattoos.UpdateSelected(true, RelationType::MyItems, 0);
    tattoos.OnShow();
    EXPECT_EQ(filters->CategoryId(), IFiltersService::TattoosCategory);
    EXPECT_THAT(filters->FoundedItems(), ElementsAre(8));
}

} // namespace
