/*
 * Builds the filter's objects in code: the panel, the collapsible section, the option row, and one
 * view each for clothes, stickers and tattoos. Each template holds a function that fills a root
 * object: it adds child rectangles and components, then hands Refs to them to the fields of the
 * root's main component. The three views share FamilyView, which puts an open button and a panel
 * from BuildPanel under one root; they differ in name, view type and facets.
 */
#include "Views/DressUp/Filters/FilterTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Toggle.h"

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

using namespace Platform::Engine;
using ApplicationLayer::DressUpServices::Filters::RelationType;

namespace
{

const Color PanelColor{0.96f, 0.94f, 0.95f, 1.0f};
const Color SectionColor{1.0f, 1.0f, 1.0f, 1.0f};
const Color AccentColor{0.85f, 0.27f, 0.52f, 1.0f};
const Color InkColor{0.15f, 0.12f, 0.14f, 1.0f};
const Color FrameColor{0.75f, 0.72f, 0.74f, 1.0f};

// The cast is unchecked: the object must have been created with a RectTransform, as Child and
// Template::WithTransform<RectTransform> do.
RectTransform& RectOf(GameObject& object)
{
    return static_cast<RectTransform&>(object.GetTransform());
}

RectTransform& Child(const char* name, Transform& parent)
{
    return RectOf(GameObject::CreateWithTransform<RectTransform>(name, &parent));
}

// Makes the rectangle follow its parent's size: with the anchors in opposite corners, a zero size
// delta means no margin. It returns the rectangle so that calls can be nested.
RectTransform& Stretch(RectTransform& rect)
{
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// A rectangle at a fixed size, anchored and pivoted at `anchor` (0..1 on both axes).
RectTransform& Place(RectTransform& rect, Vector2 anchor, Vector2 size, Vector2 position)
{
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    // Offsets the rectangle's anchor point from the same point of its parent: anchor (1, 1) with
    // position (-30, -30) puts the top right corner 30 units in from the parent's top right
    // corner.
    rect.SetAnchoredPosition(position);
    return rect;
}

Label& Text(RectTransform& rect, float size, TextAnchor alignment, Color color = InkColor)
{
    auto& label = rect.GetGameObject().AddComponent<Label>();
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Labels lie on top of buttons and rows; as raycast targets they would catch the taps meant
    // for what is below them.
    label.SetRaycastTarget(false);
    return label;
}

// `raycast` is passed as true only for surfaces that should receive taps; decorative fills such as
// swatches leave it off.
Image& Fill(RectTransform& rect, Color color, bool raycast = false)
{
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

// Builds a tappable rectangle with a centred caption and returns the Refs the panel needs. The
// caption is the first child, which BuildPanel relies on for the Show button. Root and
// AnimateTransform refer to the same object, so hiding and moving act on the whole button.
FilterPanelButton PanelButton(const char* name, Transform& parent, Vector2 anchor, Vector2 size, Vector2 position,
                              const char* caption, Color color)
{
    RectTransform& rect = Place(Child(name, parent), anchor, size, position);
    Fill(rect, color, true);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    RectTransform& captionRect = Stretch(Child("Caption", rect));
    Label& label = Text(captionRect, 48.0f, TextAnchor::MiddleCenter, Color::White());
    label.SetText(caption);

    FilterPanelButton result;
    result.Root = Ref<GameObject>(rect.GetGameObject());
    result.Button = Ref<Button>(button);
    result.Text = Ref<Label>(label);
    result.AnimateTransform = Ref<RectTransform>(rect);
    // Every button gets the same two heights, but FilterPanel moves only Clear and Show; Back and
    // Close stay where they are placed.
    result.SelectedYPos = FilterTemplates::ShownButtonY;
    result.UnselectedYPos = FilterTemplates::HiddenButtonY;
    return result;
}

// Makes the template of one filter view. TView must have the fields filled in below: filterPanel,
// openFilters, deactivatedObjects and filters.
template <typename TView>
TypedTemplate<TView> FamilyView(const char* name, std::vector<FilterLocalizationByType> facets)
{
    return TypedTemplate<TView>(Template::WithTransform<RectTransform>(
        name,
        [facets](GameObject& root)
        {
            Stretch(RectOf(root));
            RectTransform& open = Place(Child("OpenFilters", root.GetTransform()), {1.0f, 1.0f}, {260.0f, 100.0f},
                                        {-30.0f, -30.0f});
            Fill(open, AccentColor, true);
            auto& button = open.GetGameObject().AddComponent<Button>();
            Text(Stretch(Child("Caption", open)), 46.0f, TextAnchor::MiddleCenter, Color::White()).SetText("Filter");

            // The panel is built before the view is added, so that the view's fields can refer to
            // it.
            FilterPanel& panel = FilterTemplates::BuildPanel(root.GetTransform());

            auto& view = root.AddComponent<TView>();
            view.filterPanel = Ref<FilterPanel>(panel);
            view.openFilters = Ref<Button>(button);
            view.deactivatedObjects = {Ref<GameObject>(open.GetGameObject())};
            view.filters = facets;
        }));
}

} // namespace

FilterPanel& FilterTemplates::BuildPanel(Transform& parent)
{
    RectTransform& rect = Stretch(Child("FilterPanel", parent));
    // Switched off before the FilterPanel component is added, so that OnEnable, which starts
    // listening to Back, has the button's Ref by the time the panel is shown.
    rect.GetGameObject().SetActive(false);
    // The background is a raycast target over the whole area, so taps between the controls do not
    // reach what lies behind the panel.
    Fill(rect, PanelColor, true);

    RectTransform& header = Place(Child("Header", rect), {0.5f, 1.0f}, {700.0f, 130.0f}, {0.0f, -20.0f});
    Label& headerText = Text(header, 60.0f, TextAnchor::MiddleCenter);
    headerText.SetFontStyle(FontStyle::Bold);

    RectTransform& count = Place(Child("SelectedCount", rect), {1.0f, 1.0f}, {100.0f, 100.0f}, {-40.0f, -35.0f});
    Fill(count, AccentColor);
    RectTransform& countTextRect = Stretch(Child("Count", count));
    Label& countText = Text(countTextRect, 48.0f, TextAnchor::MiddleCenter, Color::White());

    RectTransform& container = Child("Container", rect);
    container.SetAnchorMin({0.0f, 1.0f});
    container.SetAnchorMax({1.0f, 1.0f});
    container.SetPivot({0.5f, 1.0f});
    // Anchored to both sides, the width is the parent's minus 80, which leaves 40 units on each
    // side: 1045 on a parent 1125 wide. The height is fixed.
    container.SetSizeDelta({-80.0f, 1700.0f});
    // The header starts 20 below the top and is 130 high, so it ends at 150 and the sections begin
    // 20 units under it.
    container.SetAnchoredPosition({0.0f, -170.0f});
    auto& layout = container.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(20.0f);
    layout.SetChildControlWidth(true);
    // The sections get the height their LayoutElement prefers. With expansion off below, spare
    // height stays empty at the bottom instead of being spread over the sections.
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);

    auto& panel = rect.GetGameObject().AddComponent<FilterPanel>();
    panel.back = PanelButton("Back", rect, {0.0f, 1.0f}, {180.0f, 100.0f}, {40.0f, -35.0f}, "Back", InkColor);
    // Close stands alone in the middle. Clear and Show share the bottom edge: 360 wide and centred
    // 210 to either side, they span -390 to -30 and 30 to 390, with a gap of 60 between them. They
    // start at the hidden height because nothing is selected yet.
    panel.close = PanelButton("Close", rect, {0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, ShownButtonY}, "Close", InkColor);
    panel.clear = PanelButton("Clear", rect, {0.5f, 0.0f}, {360.0f, 130.0f}, {-210.0f, HiddenButtonY}, "Clear", FrameColor);
    panel.show = PanelButton("Show", rect, {0.5f, 0.0f}, {360.0f, 130.0f}, {210.0f, HiddenButtonY}, "Show", AccentColor);
    // The found count stands beside the show button's caption.
    RectTransform& showRect = *panel.show.AnimateTransform.Get();
    // Must run while show.Text still refers to the caption; further down it is pointed at the
    // found count.
    if (Label* caption = panel.show.Text.Get())
        caption->SetAlignment(TextAnchor::MiddleLeft);
    // Child 0 is the caption made by PanelButton. The inset keeps its left-aligned text 50 units
    // off the edge and leaves the right side to the count.
    static_cast<RectTransform&>(showRect.GetChild(0)).SetOffsetMin({50.0f, 0.0f});
    RectTransform& found = Place(Child("Found", showRect), {1.0f, 0.5f}, {130.0f, 130.0f}, {-10.0f, 0.0f});
    // UpdateCounters writes the found number into show.Text and hides it at zero. With the caption
    // left there, the number would replace the word "Show".
    panel.show.Text = Ref<Label>(Text(found, 48.0f, TextAnchor::MiddleCenter, Color::White()));
    // Together with Show off, this is the layout of an empty selection, with Close alone at the
    // bottom. The panel's state is still None, so the first UpdateCounters runs a transition
    // whichever state it asks for.
    panel.clear.Root.Get()->SetActive(false);
    panel.show.Root.Get()->SetActive(false);
    panel.container = Ref<RectTransform>(container);
    panel.countSelectedFilters = Ref<Label>(countText);
    panel.headerText = Ref<Label>(headerText);
    return panel;
}

// The section of one facet: a header that takes the tap and a content area under it for the option
// rows. It starts at the header's height, which is its collapsed form.
TypedTemplate<FilterDropdown> FilterTemplates::Dropdown()
{
    return TypedTemplate<FilterDropdown>(Template::WithTransform<RectTransform>(
        "FilterDropdown",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({1000.0f, HeaderHeight});
            Fill(rect, SectionColor);
            // Clips children to the section's own rectangle, so the content, which is taller than
            // a collapsed section, does not show over the sections below.
            root.AddComponent<RectMask2D>();
            auto& element = root.AddComponent<LayoutElement>();
            // The panel's container lays out its sections by this preferred height, so the
            // component is also handed to the dropdown below.
            element.SetPreferredHeight(HeaderHeight);

            RectTransform& header = Child("Header", rect);
            header.SetAnchorMin({0.0f, 1.0f});
            header.SetAnchorMax({1.0f, 1.0f});
            header.SetPivot({0.5f, 1.0f});
            header.SetSizeDelta({0.0f, HeaderHeight});
            header.SetAnchoredPosition({0.0f, 0.0f});
            // The header alone takes taps for the button; the section's own fill is not a raycast
            // target.
            Fill(header, SectionColor, true);
            auto& button = header.GetGameObject().AddComponent<Button>();
            RectTransform& title = Stretch(Child("Title", header));
            title.SetOffsetMin({40.0f, 0.0f});
            Label& label = Text(title, 52.0f, TextAnchor::MiddleLeft);
            label.SetFontStyle(FontStyle::Bold);
            RectTransform& arrow = Place(Child("Arrow", header), {1.0f, 0.5f}, {44.0f, 44.0f}, {-66.0f, 0.0f});
            arrow.SetPivot({0.5f, 0.5f}); // turns about its centre
            Fill(arrow, AccentColor);

            RectTransform& content = Child("Content", rect);
            content.SetAnchorMin({0.0f, 1.0f});
            content.SetAnchorMax({1.0f, 1.0f});
            content.SetPivot({0.5f, 1.0f});
            // The width is the section's minus 40, so the rows are inset by 20 on each side.
            content.SetSizeDelta({-40.0f, 1400.0f});
            // Hangs directly under the header: the pivot is at the top, so the offset is the
            // header's height downwards.
            content.SetAnchoredPosition({0.0f, -HeaderHeight});
            auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
            layout.SetChildControlWidth(true);
            // Rows are stacked from their own preferred heights, without spacing, so their total
            // matches the sum that FilterDropdown keeps for its options.
            layout.SetChildControlHeight(true);
            layout.SetChildForceExpandWidth(true);
            layout.SetChildForceExpandHeight(false);

            auto& dropdown = root.AddComponent<FilterDropdown>();
            dropdown.headerText = Ref<Label>(label);
            dropdown.content = Ref<GameObject>(content.GetGameObject());
            dropdown.expandButton = Ref<Button>(button);
            dropdown.layoutElement = Ref<LayoutElement>(element);
            dropdown.arrow = Ref<GameObject>(arrow.GetGameObject());
            dropdown.isConstantDuration = true;
            dropdown.animationDuration = 0.3f;
        }));
}

// One option row, from left to right: the check box, the name and the swatch. The whole row is the
// toggle.
TypedTemplate<FilterDropdownOption> FilterTemplates::Option()
{
    return TypedTemplate<FilterDropdownOption>(Template::WithTransform<RectTransform>(
        "FilterDropdownOption",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({960.0f, OptionHeight});
            // Invisible but a raycast target, so that a tap anywhere on the row reaches the
            // toggle, not just one on the box.
            Fill(rect, Color::Clear(), true);
            auto& element = root.AddComponent<LayoutElement>();
            element.SetPreferredHeight(OptionHeight);
            auto& toggle = root.AddComponent<Toggle>();

            RectTransform& box = Place(Child("Box", rect), {0.0f, 0.5f}, {60.0f, 60.0f}, {30.0f, 0.0f});
            Fill(box, FrameColor);
            RectTransform& check = Place(Child("Check", box), {0.5f, 0.5f}, {40.0f, 40.0f}, {0.0f, 0.0f});
            // The check has no on and off state of its own: FilterDropdownOption shows or hides it
            // through its colour.
            Image& checkImage = Fill(check, AccentColor);

            RectTransform& name = Stretch(Child("Name", rect));
            // The box ends at 90 (30 in, 60 wide), which leaves 30 units before the name. On the
            // right, 150 units are kept free for the swatch, which takes up 30 to 100 from the
            // edge.
            name.SetOffsetMin({120.0f, 0.0f});
            name.SetOffsetMax({-150.0f, 0.0f});
            Label& label = Text(name, 46.0f, TextAnchor::MiddleLeft);

            RectTransform& single = Place(Child("SingleSwatch", rect), {1.0f, 0.5f}, {70.0f, 70.0f}, {-30.0f, 0.0f});
            Image& singleImage = Fill(single, Color::White());
            // Lies exactly over the single swatch. That works because Initialize hides both blocks
            // and SetUpSwatch shows at most one.
            RectTransform& multi = Place(Child("MultiSwatch", rect), {1.0f, 0.5f}, {70.0f, 70.0f}, {-30.0f, 0.0f});
            // Two halves of 35 fill the 70 units side by side. They stand in the block's image
            // list in this order, so the first code colours the left half and the second the
            // right.
            Image& left = Fill(Place(Child("First", multi), {0.0f, 0.5f}, {35.0f, 70.0f}, {0.0f, 0.0f}), Color::White());
            Image& right = Fill(Place(Child("Second", multi), {1.0f, 0.5f}, {35.0f, 70.0f}, {0.0f, 0.0f}), Color::White());

            auto& option = root.AddComponent<FilterDropdownOption>();
            option.categoryName = Ref<Label>(label);
            option.toggle = Ref<Toggle>(toggle);
            option.layoutElement = Ref<LayoutElement>(element);
            option.toggleImage = Ref<Image>(checkImage);
            option.toggleSelectedColor = AccentColor;
            // A transparent colour makes the check of an unselected row vanish and leaves the
            // empty box.
            option.toggleUnselectedColor = Color::Clear();
            option.singleBlock = {Ref<GameObject>(single.GetGameObject()), {Ref<Image>(singleImage)}};
            // Two images are the limit of this row: a third colour code has no image and is
            // ignored.
            option.multiBlock = {Ref<GameObject>(multi.GetGameObject()), {Ref<Image>(left), Ref<Image>(right)}};
        }));
}

// Each facet is paired with the localization key of its section's header. The brand, style and
// colour facets are the ones ClothesFiltersView sorts itself.
TypedTemplate<ClothesFiltersView> FilterTemplates::ClothesView()
{
    return FamilyView<ClothesFiltersView>("ClothesFilters", {{RelationType::MyItems, "UI/Filter_MyItems"},
                                                             {RelationType::Style, "UI/Filter_Style"},
                                                             {RelationType::Brand, "UI/Filter_Brand"},
                                                             {RelationType::Color, "UI/Filter_Color"},
                                                             {RelationType::SubCategories, "UI/Filter_SubCategories"}});
}

// Stickers have no colour or owned-items facet, only what they show and where they belong.
TypedTemplate<StickersFiltersView> FilterTemplates::StickersView()
{
    return FamilyView<StickersFiltersView>(
        "StickersFilters", {{RelationType::Subject, "UI/Filter_Subject"}, {RelationType::Location, "UI/Filter_Location"}});
}

// Tattoos reuse the header keys of the other two views for the facets they share with them, so a
// changed text shows up in both places.
TypedTemplate<TattoosFiltersView> FilterTemplates::TattoosView()
{
    return FamilyView<TattoosFiltersView>("TattoosFilters", {{RelationType::Color, "UI/Filter_Color"},
                                                             {RelationType::Location, "UI/Filter_Location"},
                                                             {RelationType::MyItems, "UI/Filter_MyItems"}});
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
