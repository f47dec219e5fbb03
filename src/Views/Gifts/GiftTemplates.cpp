/*
 * Builds the gift cards, the gift dialog and their grids as object trees. Each template wraps a
 * builder that fills a bare root object with components and children and links them through `Ref`
 * fields. The three gift templates share `Compose` and differ in view type and card size. `Dialog`
 * calls `AddFlightTargets` before `ConfigureGrid`, because the grid needs both targets.
 * `AddFullCardGrid` works on a rect given by its caller.
 */
#include "Views/Gifts/GiftTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Gifts
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Bank::RewardCard::RewardCardTemplates;

namespace
{

// `Ink` is the text colour on the `Gold` badge, so a change to one has to keep the number readable
// on the other. `Backdrop` is slightly see-through at 0.92 alpha.
const Color Backdrop{0.16f, 0.07f, 0.2f, 0.92f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.82f, 0.3f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};

} // namespace

void GiftTemplates::Compose(GiftView& view, RectTransform& root, Vector2 cardSize)
{
    root.SetSizeDelta(cardSize);
    view.rewardCard = Ref<Bank::RewardCard::BaseRewardCard>(RewardCardTemplates::Build(root, cardSize, true));

    // Marks scale with the card's width: at 240 each is 33.6 wide and is shifted 10.08 outward
    // from its corner, so the one at (0, 0) gets (-10.08, -10.08).
    const float mark = cardSize.x * 0.14f;
    const Vector2 corners[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (const Vector2& corner : corners)
    {
        RectTransform& part = Place(Child("Border", root), corner, {mark, mark},
                                    {corner.x == 0.0f ? -mark * 0.3f : mark * 0.3f, corner.y == 0.0f ? -mark * 0.3f : mark * 0.3f});
        Fill(part, Gold);
        part.GetGameObject().SetActive(false);
        view.borderParts.emplace_back(part.GetGameObject());
    }

    const Vector2 badge{cardSize.x * 0.42f, cardSize.x * 0.2f};
    RectTransform& stars = Place(Child("StarsThreshold", root), {0.5f, 0.5f}, badge, {0.0f, 0.0f});
    Fill(stars, Gold);
    Label& value = Text(Stretch(Child("Value", stars)), badge.y * 0.62f, Ink);
    value.SetFontStyle(FontStyle::Bold);
    auto& threshold = stars.GetGameObject().AddComponent<StarsThresholdView>();
    threshold.valueLabel = Ref<Label>(value);
    // The badge starts hidden at the card's centre; the two corner places are only handed to the
    // view below.
    stars.GetGameObject().SetActive(false);
    view.starsThresholdView = Ref<StarsThresholdView>(threshold);
    // Measured from the card's centre. For a 240 by 300 card the badge is 100.8 by 48, so x is 120
    // - 35.28 = 84.72 and y is 150 + 4.8 = 154.8: it lies across the top edge and sticks out a
    // little at the side. Left and right differ only in the sign of x.
    const float x = cardSize.x * 0.5f - badge.x * 0.35f;
    const float y = cardSize.y * 0.5f + badge.y * 0.1f;
    view.leftStarPosition = {-x, y, 0.0f};
    view.rightStarPosition = {x, y, 0.0f};
    view.slideDistance = GiftTemplates::SlideDistance;
}

TypedTemplate<GiftView> GiftTemplates::Gift()
{
    return TypedTemplate<GiftView>(Template::WithTransform<RectTransform>(
        "GiftView",
        [](GameObject& root)
        {
            auto& view = root.AddComponent<GiftView>();
            Compose(view, RectOf(root), GiftCardSize);
        }));
}

TypedTemplate<GiftViewWithPath> GiftTemplates::GiftWithPath()
{
    return TypedTemplate<GiftViewWithPath>(Template::WithTransform<RectTransform>(
        "GiftViewWithPath",
        [](GameObject& root)
        {
            auto& view = root.AddComponent<GiftViewWithPath>();
            Compose(view, RectOf(root), GiftCardSize);
            auto& path = root.AddComponent<Common::Tweeners::Lerps::PathLerp>();
            // The lerp is given the gift's own root, so the card, badge and marks fly along as its
            // children.
            path.lerpObject = Ref<Transform>(root.GetTransform());
            path.path.smoothness = 0.5f;
            view.path = Ref<Common::Tweeners::Lerps::PathLerp>(path);
            view.easing = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        }));
}

TypedTemplate<GiftView> GiftTemplates::FullCardGift()
{
    return TypedTemplate<GiftView>(Template::WithTransform<RectTransform>(
        "FullCardGiftView",
        [](GameObject& root)
        {
            auto& view = root.AddComponent<GiftView>();
            Compose(view, RectOf(root), FullCardSize);
        }));
}

// Both offsets exceed `GiftCardSize`: places 300 and 350 apart leave 60 beside and 50 below a 240
// by 300 card, so a change of that size affects these gaps.
Framework::Timers::GiftGridParameters GiftTemplates::DialogGrid()
{
    Framework::Timers::GiftGridParameters grid;
    grid.horizontalOrder = Framework::Timers::HorizontalOrder::FirstRight;
    grid.verticalOrder = Framework::Timers::VerticalOrder::FirstTop;
    grid.columnsNum = 3;
    grid.horizontalOffset = 300.0f;
    grid.verticalOffset = 350.0f;
    grid.singleItemHorizontalOffset = 0.0f;
    grid.delayBetweenShowingRewards = 0.25f;
    grid.delayBetweenCollecting = 0.15f;
    grid.pathWayVerticalOffset = 300.0f;
    grid.horizontalShrinkParams = {20.0f, 10.0f, 3};
    grid.verticalShrinkParams = {40.0f, 20.0f, 2};
    return grid;
}

void GiftTemplates::ConfigureGrid(GiftsGridView& grid, RectTransform& rect, Transform& currencyTarget,
                                  Transform& itemsTarget)
{
    grid.parentTransform = Ref<Transform>(rect);
    grid.startingPoint = Ref<Transform>(Place(Child("StartingPoint", rect), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}));
    grid.targetCurrencyPathPoint = Ref<Transform>(currencyTarget);
    grid.targetItemsPathPoint = Ref<Transform>(itemsTarget);
    grid.gridConfig = DialogGrid();
}

std::pair<Transform*, Transform*> GiftTemplates::AddFlightTargets(RectTransform& rect)
{
    // Zero-size markers: one is 260 left of and 90 below the top centre, the other 180 in from the
    // right and 110 up from the bottom. They are children of `rect`, so the returned pointers hold
    // only as long as those children live.
    RectTransform& currency = Place(Child("CurrencyTarget", rect), {0.5f, 1.0f}, {0.0f, 0.0f}, {-260.0f, -90.0f});
    RectTransform& items = Place(Child("WardrobeTarget", rect), {1.0f, 0.0f}, {0.0f, 0.0f}, {-180.0f, 110.0f});
    return {&currency, &items};
}

TypedTemplate<Dialogs::GiftDialog> GiftTemplates::Dialog()
{
    return TypedTemplate<Dialogs::GiftDialog>(Template::WithTransform<RectTransform>(
        "GiftDialog",
        [](GameObject& root)
        {
            // Backdrop and outside button sit on the root itself, so the button spans the whole
            // dialog area.
            RectTransform& rect = Stretch(RectOf(root));
            auto& group = root.AddComponent<CanvasGroup>();
            Image& backdrop = Fill(rect, Backdrop, true);
            auto& outside = root.AddComponent<Button>();

            Label& header = Text(Place(Child("Header", rect), {0.5f, 1.0f}, {1000.0f, 140.0f}, {0.0f, -300.0f}),
                                 88.0f, Gold);
            header.SetFontStyle(FontStyle::Bold);
            Label& body = Text(Place(Child("Body", rect), {0.5f, 1.0f}, {1000.0f, 120.0f}, {0.0f, -440.0f}), 52.0f);

            RectTransform& gridRect = Place(Child("Gifts", rect), {0.5f, 0.5f}, {1000.0f, 800.0f}, {0.0f, -40.0f});
            auto& grid = gridRect.GetGameObject().AddComponent<GiftsGridView>();
            // Made on the full-screen rect, not on the 1000 by 800 grid rect, so that their
            // anchors mean the screen's edges.
            const auto [currencyTarget, itemsTarget] = AddFlightTargets(rect);
            ConfigureGrid(grid, gridRect, *currencyTarget, *itemsTarget);

            Button& collect = CaptionedButton("CollectButton", rect, {0.5f, 0.0f}, {560.0f, 160.0f}, {0.0f, 260.0f},
                                              "Collect", Accent, 64.0f);

            // Linked last, once the parts exist. Two buttons are handed over: Collect as
            // `closeButton` and the full-screen one as `outsideButton`.
            auto& dialog = root.AddComponent<Dialogs::GiftDialog>();
            dialog.background = Ref<Image>(backdrop);
            dialog.gridView = Ref<GiftsGridView>(grid);
            dialog.canvasGroup = Ref<CanvasGroup>(group);
            dialog.headerDescription = Ref<Label>(header);
            dialog.bodyDescription = Ref<Label>(body);
            dialog.closeButton = Ref<Button>(collect);
            dialog.outsideButton = Ref<Button>(outside);
        }));
}

FullCardGiftGridView& GiftTemplates::AddFullCardGrid(RectTransform& rect)
{
    auto& grid = rect.GetGameObject().AddComponent<FullCardGiftGridView>();
    grid.container = Ref<Transform>(rect);
    // Steps of 143 and 170 for cards of 260 by 340, so at scale 1 untilted neighbours overlap by
    // 117 across and 170 down.
    grid.gridVector = {FullCardSize.x * 0.55f, FullCardSize.y * 0.5f};
    // With a zero offset the scale correction in `UpdateArrangment` drops out, and the places
    // spread from the container's origin.
    grid.scaleCenterOffset = {0.0f, 0.0f};
    return grid;
}

} // namespace Drapo::PresentationLayer::Views::Gifts
