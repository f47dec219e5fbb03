/*
 * Builds the wearing list and the wearing button as object trees in code and wires their parts
 * into the view components. List returns a template whose builder lays out header, scroller and
 * card grid, then hands the items block to the view. Button builds directly into an existing strip
 * and returns the finished component.
 */
#include "Views/DressUp/Wearing/WearingTemplates.h"

#include "Platform/Engine/UI/ContentSizeFitter.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"
#include "Views/DressUp/Lists/ItemListTemplates.h"

namespace Drapo::DressUp::Views::Clothes::Wearing
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;

namespace
{
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
} // namespace

TypedTemplate<WearingView> WearingTemplates::List()
{
    return TypedTemplate<WearingView>(Template::WithTransform<RectTransform>(
        "Wearing",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            Platform::Engine::Button* owned = nullptr;
            Platform::Engine::Button* shop = nullptr;
            ItemListTemplates::BuildHeader(rect, {.caption = "Wearing", .back = ApplicationLayer::UserServices::ViewType::CategorySelect},
                                           owned, shop);
            RectTransform& scroller = Stretch(Child("Scroller", rect));
            // Lowers the scroller's top edge by the header's height, so the cards scroll below the
            // header and not under it.
            scroller.SetOffsetMax({0.0f, -ItemListTemplates::HeaderHeight});
            RectTransform& content = ItemListTemplates::BuildScroller(scroller);
            // The cards keep their full size at the lists' scale: the grid's steps are the scaled ones.
            constexpr float Scale = ItemListTemplates::CardScale;
            constexpr float Gap = 12.0f;
            auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
            grid.SetCellSize({ItemCardTemplates::CardWidth, ItemCardTemplates::CardHeight});
            // The grid steps by cell plus spacing, while scaling a card does not change its cell.
            // This spacing makes the step CardWidth * Scale + Gap. With a width of 200 and a scale
            // of 0.5, for example, it is 200 * -0.5 + 12 = -88, and the step is 112: a 100 wide
            // card and its gap.
            grid.SetSpacing({ItemCardTemplates::CardWidth * (Scale - 1.0f) + Gap, ItemCardTemplates::CardHeight * (Scale - 1.0f) + Gap});
            grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            grid.SetConstraintCount(3);
            // The content grows with its rows, which gives the scroller its range: seven cards
            // make three rows.
            content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
            auto& block = content.GetGameObject().AddComponent<WearingItemsBlock>();
            block.cardScale = Scale;
            auto& view = root.AddComponent<WearingView>();
            // WearingView::ShowItems does nothing while this reference is empty.
            view.itemsBlock = Ref<WearingItemsBlock>(block);
        }));
}

WearingButton& WearingTemplates::Button(RectTransform& strip, float fromRight)
{
    // The offset is negated because x grows to the right: a `fromRight` of 20 becomes -20 from the
    // strip's right edge.
    RectTransform& rect = Place(Child("Wearing", strip), {1.0f, 0.5f}, {220.0f, 84.0f}, {-fromRight, 0.0f});
    Image& back = Fill(rect, Ink, true);
    auto& button = rect.GetGameObject().AddComponent<Platform::Engine::Button>();
    Label& caption = Text(Stretch(Child("Caption", rect)), 34.0f);
    auto& view = rect.GetGameObject().AddComponent<WearingButton>();
    view.button = Ref<Platform::Engine::Button>(button);
    view.text = Ref<Label>(caption);
    (void)back;
    // The caption carries the state; the button keeps its colour.
    view.graphics = {Ref<Graphic>(caption)};
    return view;
}

} // namespace Drapo::DressUp::Views::Clothes::Wearing
