// The clothes filter panel as the player sees it, drawn headless: three dropdowns, the colour one
// expanded with a single and a double swatch, one option selected with twelve items found, and
// Clear and Show offered. Checked at a few pixels (bottom-left origin, ±8 per channel);
// DRAPO_CAPTURE_DIR=<folder> also writes the frame as a PNG file.

#include "FiltersViewTestSupport.h"

#include "Platform/Engine/Rendering/FrameRenderer.h"

#include <cstdlib>
#include <fstream>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::DressUp::Filters;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;

testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 8)
{
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                           << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
                                           << int(expected.b) << ")";
    return testing::AssertionSuccess();
}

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
    auto frame = renderer->CaptureFrame();
    if (const char* dir = std::getenv("DRAPO_CAPTURE_DIR"))
    {
        const auto png = frame->EncodeToPNG();
        std::ofstream(std::string(dir) + "/clothes-filter-panel.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // The colour at the centre of an element, or `dx` pixels right of it.
    auto at = [&](const Component& element, float dx = 0.0f)
    {
        const Vector2 centre = ScreenCentre(static_cast<const RectTransform&>(element.GetTransform()));
        return frame->GetPixel(static_cast<int>(centre.x + dx), static_cast<int>(centre.y));
    };
    const Color32 accent = Color{0.85f, 0.27f, 0.52f, 1.0f}.ToColor32();
    const Color32 frameGrey = Color{0.75f, 0.72f, 0.74f, 1.0f}.ToColor32();
    auto rows = view.DropdownOf(RelationType::Color)->Options();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Near(at(*rows[0]->singleBlock.Images[0].Get()), {255, 51, 102, 255}))
        << "the single swatch of the first colour";
    EXPECT_TRUE(Near(at(*rows[1]->multiBlock.Images[0].Get()), {51, 102, 255, 255})) << "the double swatch's first half";
    EXPECT_TRUE(Near(at(*rows[1]->multiBlock.Images[1].Get()), {255, 204, 0, 255})) << "and its second half";
    EXPECT_TRUE(Near(at(*rows[0]->toggleImage.Get()), accent)) << "the selected option's check";
    EXPECT_TRUE(Near(at(*rows[1]->toggleImage.Get()), frameGrey)) << "the other option's empty box";
    EXPECT_EQ(view.DropdownOf(RelationType::Style)->Options().size(), 0u) << "the other dropdowns collapsed";
    EXPECT_TRUE(Near(at(*panel.show.AnimateTransform.Get(), -60.0f), accent)) << "Show";
    EXPECT_TRUE(Near(at(*panel.clear.AnimateTransform.Get(), -60.0f), frameGrey)) << "Clear";
    EXPECT_FALSE(panel.close.Root.Get()->ActiveSelf());
    EXPECT_TRUE(Near(at(*panel.close.AnimateTransform.Get()), Color{0.96f, 0.94f, 0.95f, 1.0f}.ToColor32()))
        << "no Close between them";
    EXPECT_TRUE(Near(at(*panel.countSelectedFilters.Get(), -15.0f), accent)) << "the selected count's badge";
}

} // namespace
} // namespace ViewTests
