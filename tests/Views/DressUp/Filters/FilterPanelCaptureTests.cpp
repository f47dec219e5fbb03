// The clothes filter panel as the player sees it, drawn headless: three dropdowns, the colour one
// expanded with a single and a double swatch, one option selected with twelve items found, and
// Clear and Show offered, compared with its golden picture.

#include "FiltersViewTestSupport.h"

#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Support/GoldenFrame/GoldenFrame.h"

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::DressUp::Filters;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;

class FilterPanelCaptureTest : public FiltersViewTest
{
protected:
    ~FilterPanelCaptureTest() override { renderer.reset(); }

    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

TEST_F(FilterPanelCaptureTest, TheClothesPanelWithTheColourDropdownExpanded)
{
    using Catalogue = DressUpFakes::FakeCatalogue;
    for (int id = 1; id <= 14; ++id)
    {
        ShortClothesModel item;
        item.Id = id;
        item.CategoryId = 5;
        item.StyleId = 11;
        item.BrandId = 21;
        item.ColorId = id <= 12 ? 31 : 32;
        Catalogue::Put(catalogue->clothes, item);
    }
    Catalogue::Put(catalogue->styles, StyleModel{11, "Casual", 1});
    Catalogue::Put(catalogue->brands, BrandModel{21, "Zeta", {}, {}});
    Catalogue::Put(catalogue->colors, ColorModel{31, "Coral", "FF3366", 1, true});
    Catalogue::Put(catalogue->colors, ColorModel{32, "Sky and sun", "3366FF;FFCC00", 2, true});
    CategoryModel tops;
    tops.Id = 5;
    tops.DefaultName = "Tops";
    Catalogue::Put(catalogue->categories, tops);
    texts->texts = {{"Clothes/Tops", "Tops"}, {"UI/Filter_Style", "Style"}, {"UI/Filter_Brand", "Brand"},
                    {"UI/Filter_Color", "Colour"}};

    auto& view = Make(FilterTemplates::ClothesView());
    view.filters = {{RelationType::Style, "UI/Filter_Style"},
                    {RelationType::Brand, "UI/Filter_Brand"},
                    {RelationType::Color, "UI/Filter_Color"}};
    loop.Step();
    view.openFilters.Get()->OnClick().Invoke();
    FilterPanel& panel = *view.filterPanel.Get();
    panel.GetGameObject().SetActive(true);
    loop.Step();
    view.DropdownOf(RelationType::Color)->expandButton.Get()->OnClick().Invoke();
    loop.Frames(40, 16);
    FilterDropdownOption* coral = view.DropdownOf(RelationType::Color)->Options().at(0);
    coral->toggle.Get()->SetIsOnWithoutNotify(true);
    coral->toggle.Get()->OnValueChanged().Invoke(true);
    loop.Frames(40, 16);

    EXPECT_EQ(panel.headerText.Get()->Text(), "Tops");
    EXPECT_EQ(panel.countSelectedFilters.Get()->Text(), "1");
    EXPECT_EQ(panel.show.Text.Get()->Text(), "12");
    loop.Step();
    EXPECT_EQ(view.DropdownOf(RelationType::Color)->Options().size(), 2u);
    EXPECT_EQ(view.DropdownOf(RelationType::Style)->Options().size(), 0u) << "the other dropdowns collapsed";
    EXPECT_FALSE(panel.close.Root.Get()->ActiveSelf()) << "no Close between Clear and Show";
    // The single and the double swatch, the selected option's check and the other's empty box,
    // Show in the accent colour, Clear in the frame's grey, the selected count's badge.
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "clothes-filter-panel",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace
} // namespace ViewTests
