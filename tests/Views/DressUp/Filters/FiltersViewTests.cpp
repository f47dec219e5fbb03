// The filter views on the stepped engine loop: when the entry button shows, the panel's dropdowns
// (one expanded at a time, options made at each expansion), the brand order, and what the panel's
// actions publish and switch to.

#include "FiltersViewTestSupport.h"

#include <gmock/gmock.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::DressUp::Filters;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using testing::ElementsAre;
using testing::IsEmpty;

ShortClothesModel Clothes(int id, int category, int style, int brand, int color)
{
    ShortClothesModel item;
    item.Id = id;
    item.CategoryId = category;
    item.StyleId = style;
    item.BrandId = brand;
    item.ColorId = color;
    item.SubCategoryId = 41;
    return item;
}

std::vector<std::string> Rows(const FilterDropdown* dropdown)
{
    std::vector<std::string> rows;
    if (dropdown)
        for (const auto* option : dropdown->Options())
            rows.push_back(option->categoryName.Get()->Text());
    return rows;
}

class ClothesFiltersViewTest : public FiltersViewTest
{
protected:
    ClothesFiltersViewTest()
    {
        using Catalogue = DressUpFakes::FakeCatalogue;
        Catalogue::Put(catalogue->clothes, Clothes(1, 5, 11, 21, 31));
        Catalogue::Put(catalogue->clothes, Clothes(2, 5, 12, 22, 31));
        Catalogue::Put(catalogue->clothes, Clothes(3, 5, 11, 23, 32));
        Catalogue::Put(catalogue->styles, StyleModel{11, "Casual", 2});
        Catalogue::Put(catalogue->styles, StyleModel{12, "Party", 1});
        Catalogue::Put(catalogue->brands, BrandModel{21, "Zeta", {}, {}});
        Catalogue::Put(catalogue->brands, BrandModel{22, "Alpha", {}, {}});
        Catalogue::Put(catalogue->brands, BrandModel{23, "VESTORA", {}, {}});
        Catalogue::Put(catalogue->colors, ColorModel{31, "Red", "FF0000", 1, true});
        Catalogue::Put(catalogue->colors, ColorModel{32, "<b>Blue", "0000FF", 2, true});
        dressUpView->viewType = ViewType::DressUp;
    }

    ClothesFiltersView& View()
    {
        if (!_view)
            _view = &Make(FilterTemplates::ClothesView());
        return *_view;
    }
    FilterPanel& Panel() { return *View().filterPanel.Get(); }
    GameObject& Entry() { return View().openFilters.Get()->GetGameObject(); }

    void Open()
    {
        View().openFilters.Get()->OnClick().Invoke();
        Panel().GetGameObject().SetActive(true);
        Step();
    }
    // A tap on a dropdown's header, then frames until its animations are over.
    void TapHeader(RelationType facet)
    {
        View().DropdownOf(facet)->expandButton.Get()->OnClick().Invoke();
        loop.Frames(60, 16);
    }

private:
    ClothesFiltersView* _view = nullptr;
};

TEST_F(ClothesFiltersViewTest, TheEntryShowsOnlyWhileTheFilterIsUsable)
{
    struct Case
    {
        const char* name;
        bool tutorial;
        int category;
        bool shown;
    };
    for (const Case& c : {Case{"usable", false, 5, true}, Case{"during the tutorial", true, 5, false},
                          Case{"in the dress-code list", false, -1, false}})
    {
        SCOPED_TRACE(c.name);
        tutorial->available = c.tutorial;
        dressUpView->category = c.category;
        auto& view = Make(FilterTemplates::ClothesView());
        Step();
        EXPECT_EQ(view.openFilters.Get()->GetGameObject().ActiveSelf(), c.shown);
        // An unusable filter builds no map and stays hidden whatever the view type.
        EXPECT_EQ(view.GetPresenter()->IsRelationValid(RelationType::Style), c.shown);
        dressUpView->ChangeViewType(ViewType::Filter);
        dressUpView->ChangeViewType(ViewType::DressUp);
        EXPECT_EQ(view.openFilters.Get()->GetGameObject().ActiveSelf(), c.shown);
        Object::DestroyImmediate(view.GetGameObject());
    }
}

TEST_F(FiltersViewTest, TheTattooEntryHidesInTheListOfOneCollection)
{
    dressUpView->viewType = ViewType::TattooCollections;
    auto& view = Make(FilterTemplates::TattoosView());
    Step();
    GameObject& entry = view.openFilters.Get()->GetGameObject();
    EXPECT_TRUE(entry.ActiveSelf());
    dressUpView->ChangeViewType(ViewType::Tattoos);
    EXPECT_FALSE(entry.ActiveSelf());
    dressUpView->ChangeViewType(ViewType::TattooCollections);
    EXPECT_TRUE(entry.ActiveSelf());
}

TEST_F(ClothesFiltersViewTest, OneDropdownIsExpandedAtATimeWithOptionsMadeAtEachExpansion)
{
    Step();
    Open();
    EXPECT_EQ(dressUpView->viewType, ViewType::Filter);
    std::vector<std::string> headers;
    for (auto type : {RelationType::MyItems, RelationType::Style, RelationType::Brand, RelationType::Color,
                      RelationType::SubCategories})
        headers.push_back(View().DropdownOf(type)->headerText.Get()->Text());
    EXPECT_THAT(headers, ElementsAre("[UI/Filter_MyItems]", "[UI/Filter_Style]", "[UI/Filter_Brand]",
                                     "[UI/Filter_Color]", "[UI/Filter_SubCategories]"));

    TapHeader(RelationType::Style);
    EXPECT_EQ(View().ExpandedFilter(), RelationType::Style);
    EXPECT_THAT(Rows(View().DropdownOf(RelationType::Style)), ElementsAre("Party", "Casual")); // by order index

    TapHeader(RelationType::Brand);
    EXPECT_EQ(View().ExpandedFilter(), RelationType::Brand);
    EXPECT_THAT(Rows(View().DropdownOf(RelationType::Style)), IsEmpty());
    EXPECT_FALSE(View().DropdownOf(RelationType::Style)->Expanded());
    // By name, the house brand first.
    EXPECT_THAT(Rows(View().DropdownOf(RelationType::Brand)), ElementsAre("VESTORA", "Alpha", "Zeta"));

    // A row made again at the next expansion is a fresh one, and a row never repeats an id.
    FilterDropdown& colors = *View().DropdownOf(RelationType::Color);
    TapHeader(RelationType::Color);
    EXPECT_THAT(Rows(&colors), ElementsAre("Red", "<\u2060b>Blue")); // escaped: shown as written
    colors.AddOption({31, {"Red", false}, 1, false, "FF0000"});
    EXPECT_EQ(colors.Options().size(), 2u);

    // Tapping the expanded header collapses it and leaves nothing expanded.
    TapHeader(RelationType::Color);
    EXPECT_EQ(View().ExpandedFilter(), RelationType::None);
    EXPECT_THAT(Rows(&colors), IsEmpty());
    EXPECT_FALSE(colors.Expanded());

    // Hiding the panel gives the dropdowns back.
    Panel().GetGameObject().SetActive(false);
    EXPECT_EQ(View().DropdownOf(RelationType::Style), nullptr);
}

TEST_F(ClothesFiltersViewTest, ThePanelsActionsPublishSwitchAndClear)
{
    dressUpView->viewType = ViewType::DressUp;
    Step();
    Open();
    TapHeader(RelationType::Color);
    FilterDropdownOption* red = View().DropdownOf(RelationType::Color)->Options()[0];
    const int touches = vibration->touches;
    red->toggle.Get()->SetIsOnWithoutNotify(true);
    red->toggle.Get()->OnValueChanged().Invoke(true);
    EXPECT_EQ(vibration->touches, touches + 1);
    EXPECT_EQ(View().GetPresenter()->GetCurrentRelationsMap()->SelectedCount(), 1);

    // Back: the list opened from, nothing published.
    const int before = filters->CategoryId();
    Panel().back.Button.Get()->OnClick().Invoke();
    EXPECT_EQ(dressUpView->viewType, ViewType::DressUp);
    EXPECT_EQ(filters->CategoryId(), before);

    // Once the buttons have moved, Show publishes the two red items and returns to the list.
    dressUpView->viewType = ViewType::Filter;
    loop.Frames(40, 16);
    ASSERT_TRUE(Panel().show.Root.Get()->ActiveSelf());
    Panel().show.Button.Get()->OnClick().Invoke();
    EXPECT_THAT(filters->FoundedItems(), ElementsAre(1, 2));
    EXPECT_THAT(filters->SelectedRelations(), ElementsAre(RelationType::Color));
    EXPECT_EQ(filters->CategoryId(), 5);
    EXPECT_EQ(dressUpView->viewType, ViewType::DressUp);

    // Clear: the map's and the rows' selections go, the result is cleared, the panel stays.
    Panel().clear.Button.Get()->OnClick().Invoke();
    EXPECT_EQ(filters->CategoryId(), -10);
    EXPECT_FALSE(red->toggle.Get()->IsOn());
    EXPECT_EQ(View().GetPresenter()->GetCurrentRelationsMap()->SelectedCount(), 0);

    // Becoming inactive clears the published result and drops the map.
    filters->SetFounded({}, {1}, 5);
    View().GetGameObject().SetActive(false);
    EXPECT_EQ(filters->CategoryId(), -10);
    EXPECT_FALSE(View().GetPresenter()->IsRelationValid(RelationType::Color));
}

TEST_F(ClothesFiltersViewTest, CloseWithNothingSelectedPublishesTheWholeList)
{
    Step();
    Open();
    loop.Frames(40, 16);
    ASSERT_TRUE(Panel().close.Root.Get()->ActiveSelf());
    Panel().close.Button.Get()->OnClick().Invoke();
    EXPECT_EQ(filters->CategoryId(), 5);
    EXPECT_THAT(filters->FoundedItems(), IsEmpty());
    EXPECT_EQ(dressUpView->viewType, ViewType::DressUp);
}

} // namespace
} // namespace ViewTests
