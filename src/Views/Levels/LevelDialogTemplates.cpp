/*
 * Builds the object trees of the level screens in code. Each template method wraps a lambda that
 * receives the root object, lays out children with the `TemplateParts` helpers, adds their
 * components and sets up the root's own component, whose `Ref` fields are pointed at the parts it
 * works with. The lambdas capture nothing, so what they build depends on the constants and helpers
 * alone. Helpers in the unnamed namespaces make the repeated pieces: scale tweens, sparkles, value
 * labels and threshold slots.
 */
#include "Views/Levels/LevelDialogTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Slider.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Gifts/GiftTemplates.h"
#include "Views/Levels/LevelUpGiftsGridView.h"

namespace Drapo::PresentationLayer::Views::Levels
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Common::Tweeners::TweenGroup;

namespace
{

// Shared by the screens below, as red, green, blue and alpha from 0 to 1; the 0.92 alpha lets a
// little of what lies behind the screen through.
const Color Backdrop{0.16f, 0.07f, 0.2f, 0.92f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.82f, 0.3f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};

// A tween group on its own object under `parent`, scaling `target` to `scale` over `seconds`.
TweenGroup& ScaleGroup(const char* name, Transform& parent, Transform& target, Vector3 scale, float seconds)
{
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& scaling = object.AddComponent<Common::Tweeners::ScaleTweener>();
    // The tweener sits on an object of its own and reaches the scaled one by reference, so several
    // groups can scale the same target, as `ShowLevel` and `HideLevel` do with the badge.
    scaling.target = Ref<Transform>(target);
    scaling.destinationScale = scale;
    scaling.tweenTime = seconds;
    auto& group = object.AddComponent<TweenGroup>();
    // Comes last, when the tweener is already on the object and has its target, scale and time.
    group.OnValidate();
    return group;
}

ParticleEffect& Sparkles(const char* name, Transform& parent, Vector2 position)
{
    RectTransform& rect = Place(Child(name, parent), {0.5f, 0.5f}, {48.0f, 48.0f}, position);
    auto& effect = rect.GetGameObject().AddComponent<ParticleEffect>();
    RectTransform& shape = Stretch(Child("Sparkle", rect));
    Fill(shape, Gold);
    // The 45 degree turn makes a diamond of the square shape.
    shape.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    // Starts switched off; the effect reaches it through `sparkles`.
    shape.GetGameObject().SetActive(false);
    effect.sparkles = Ref<GameObject>(shape.GetGameObject());
    return effect;
}

} // namespace

TypedTemplate<LevelUpDialog> LevelDialogTemplates::LevelUp()
{
    return TypedTemplate<LevelUpDialog>(Template::WithTransform<RectTransform>(
        "LevelUpDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            // This group covers the whole dialog, while the collect panel gets a second one
            // further down, so the panel can fade in on its own.
            auto& group = root.AddComponent<CanvasGroup>();
            Image& backdrop = Fill(rect, Backdrop, true);

            Text(Place(Child("Header", rect), {0.5f, 1.0f}, {1000.0f, 140.0f}, {0.0f, -260.0f}), 96.0f, Gold)
                .SetText("Level up!");

            RectTransform& badge = Place(Child("LevelBadge", rect), {0.5f, 1.0f}, {360.0f, 360.0f}, {0.0f, -440.0f});
            Fill(badge, Accent);
            Label& level = Text(Stretch(Child("Level", badge)), 180.0f);
            ParticleEffect& burst = Sparkles("Burst", badge, {0.0f, -215.0f});
            std::vector<Ref<ParticleEffect>> ring;
            // Offsets from the middle of the badge. The badge is 360 wide, so its sides are at 180
            // from there and the sparkles at 230 stand 50 outside them.
            const Vector2 around[] = {{-230.0f, 150.0f}, {230.0f, 150.0f}, {-230.0f, -150.0f}, {230.0f, -150.0f}};
            for (const Vector2& at : around)
                ring.emplace_back(Sparkles("Sparkles", badge, at));
            // The four corner effects hang on the burst as sub-emitters, which is why
            // `particleSystems` below lists the burst alone. All five are children of the badge
            // and so scale along with it.
            burst.subEmitters = ring;

            RectTransform& gridRect = Place(Child("Gifts", rect), {0.5f, 0.5f}, {1000.0f, 760.0f}, {0.0f, -160.0f});
            auto& grid = gridRect.GetGameObject().AddComponent<LevelUpGiftsGridView>();
            // The flight targets are made under the dialog's root, not under the grid, and have to
            // exist before `ConfigureGrid`, which is handed both.
            const auto [currencyTarget, itemsTarget] = Gifts::GiftTemplates::AddFlightTargets(rect);
            Gifts::GiftTemplates::ConfigureGrid(grid, gridRect, *currencyTarget, *itemsTarget);

            RectTransform& panel = Place(Child("CollectPanel", rect), {0.5f, 0.0f}, {1125.0f, 400.0f}, {0.0f, 0.0f});
            auto& panelGroup = panel.GetGameObject().AddComponent<CanvasGroup>();
            auto& collectPanel = panel.GetGameObject().AddComponent<Common::Dialogs::AnimatedPanel>();
            Button& collect = CaptionedButton("CollectButton", panel, {0.5f, 0.5f}, {560.0f, 160.0f},
                                              {0.0f, 40.0f}, "Collect", Accent, 64.0f);

            Button& close = CaptionedButton("CloseButton", rect, {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -120.0f},
                                            "X", {1.0f, 1.0f, 1.0f, 0.25f}, 64.0f);

            // Fades the panel's own group from 0 to 1, so the rest of the dialog keeps its
            // opacity.
            TweenGroup& panelShow = FadeGroup("CollectPanelShow", panel, panelGroup, 0.0f, 1.0f, LevelTweenSeconds);
            TweenGroup& showLevel = ScaleGroup("ShowLevel", rect, badge, Vector3::One(), LevelTweenSeconds);
            TweenGroup& hideLevel = ScaleGroup("HideLevel", rect, badge, Vector3::Zero(), LevelTweenSeconds);
            // Shrinks the button to nine tenths in width and height and leaves its depth at 1.
            TweenGroup& collectTween =
                ScaleGroup("CollectTween", rect, collect.GetTransform(), {0.9f, 0.9f, 1.0f}, CollectTweenSeconds);
            // The `ShowLevel` group is given a destination but no start, so this 0.6 is the size
            // the badge first grows from on its way to 1.
            badge.SetLocalScale({0.6f, 0.6f, 1.0f});

            // What the dialog has to drive is handed over here. The header is not: its text is
            // fixed above. A new part that the dialog should reach needs a field and an assignment
            // in this block.
            auto& dialog = root.AddComponent<LevelUpDialog>();
            dialog.canvasGroup = Ref<CanvasGroup>(group);
            dialog.background = Ref<Image>(backdrop);
            // Held as the base grid type, though the component added above is a
            // `LevelUpGiftsGridView`, so its overrides still apply.
            dialog.gridView = Ref<Gifts::GiftsGridView>(grid);
            dialog.closeButton = Ref<Button>(close);
            dialog.levelLabel = Ref<Label>(level);
            dialog.collectPanel = Ref<Common::Dialogs::AnimatedPanel>(collectPanel);
            collectPanel.showTweens = Ref<TweenGroup>(panelShow);
            collectPanel.canvasGroup = Ref<CanvasGroup>(panelGroup);
            dialog.collectTween = Ref<TweenGroup>(collectTween);
            dialog.showLevel = Ref<TweenGroup>(showLevel);
            dialog.hideLevel = Ref<TweenGroup>(hideLevel);
            dialog.collectButton = Ref<Button>(collect);
            dialog.particleSystems = {Ref<ParticleEffect>(burst)};
        }));
}

// The one source of the closet icon for the value labels, so another icon here changes all of them
// together.
Sprite LevelDialogTemplates::ClosetIcon()
{
    return Common::Icons::Hanger();
}

TypedTemplate<LevelThresholdReward> LevelDialogTemplates::ThresholdReward()
{
    return TypedTemplate<LevelThresholdReward>(Template::WithTransform<RectTransform>(
        "LevelThresholdReward",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({120.0f, 130.0f});
            // Takes the same 120 by 130 as the root above; change both together, or the card no
            // longer fits its root.
            auto& card = Bank::RewardCard::RewardCardTemplates::Build(rect, {120.0f, 130.0f}, false);
            auto& reward = root.AddComponent<LevelThresholdReward>();
            reward.rewardCard = Ref<Bank::RewardCard::BaseRewardCard>(card);
        }));
}

namespace
{

Label& ValueLabel(RectTransform& rect, float size, Color color, TextAnchor alignment)
{
    Label& label = Text(rect, size, color, alignment);
    // The closet icon is the sheet's one sprite, so a text set on such a label has just that icon
    // to embed.
    label.SetSpriteSheet({LevelDialogTemplates::ClosetIcon()});
    return label;
}

LevelThresholdView& ThresholdSlot(RectTransform& parent, int index)
{
    // Slots go downwards by index: 0 at -300, 1 at -720, 2 at -1140. A slot is 380 high and the
    // step 420, which leaves 40 between neighbours.
    RectTransform& rect = Place(Child("Threshold", parent), {0.5f, 1.0f}, {960.0f, 380.0f},
                                {0.0f, -300.0f - 420.0f * static_cast<float>(index)});
    Fill(rect, {1.0f, 1.0f, 1.0f, 1.0f});
    auto& view = rect.GetGameObject().AddComponent<LevelThresholdView>();

    RectTransform& badge = Place(Child("LevelBadge", rect), {0.0f, 1.0f}, {150.0f, 150.0f}, {30.0f, -30.0f});
    Fill(badge, Accent);
    Label& level = Text(Stretch(Child("Level", badge)), 80.0f);

    // The bar starts at 210, which is the badge's margin of 30, its width of 150 and a gap of 30.
    // With its width of 720 it ends at 930, 30 short of the slot's 960, in line with the margin of
    // the wardrobe value below it.
    RectTransform& bar = Place(Child("Slider", rect), {0.0f, 1.0f}, {720.0f, 40.0f}, {210.0f, -85.0f});
    Fill(bar, {0.92f, 0.86f, 0.9f, 1.0f});
    RectTransform& area = Stretch(Child("FillArea", bar));
    RectTransform& fill = Child("Fill", area);
    // Both horizontal anchors at 0 and no extra size make a fill of the area's full height and no
    // width, so the bar is empty until the slider drives this rect.
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({0.0f, 1.0f});
    fill.SetSizeDelta({0.0f, 0.0f});
    Fill(fill, Accent);
    auto& slider = bar.GetGameObject().AddComponent<Slider>();
    // The bar just displays progress; the player cannot drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);

    Label& current = ValueLabel(Place(Child("CurrentValue", rect), {0.0f, 1.0f}, {360.0f, 60.0f}, {210.0f, -130.0f}),
                                44.0f, Ink, TextAnchor::MiddleLeft);
    Label& wardrobe = ValueLabel(Place(Child("WardrobeValue", rect), {1.0f, 1.0f}, {360.0f, 60.0f}, {-30.0f, -130.0f}),
                                 44.0f, Ink, TextAnchor::MiddleRight);

    RectTransform& fan = Place(Child("Rewards", rect), {0.0f, 0.0f}, {900.0f, 180.0f}, {30.0f, 15.0f});
    RectTransform& start = Place(Child("InitPos", fan), {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Replaces the position that `Place` gave; 90 is half of the fan's height of 180.
    start.SetLocalPosition({80.0f, 90.0f, 0.0f});
    auto& spawner = fan.GetGameObject().AddComponent<RewardsSpawn::RewardsSpawner>();
    spawner.rewardsParent = Ref<Transform>(fan);
    spawner.initPos = Ref<Transform>(start);
    spawner.offsetX = 150.0f;
    spawner.offsetYForEven = 30.0f;

    view.slider = Ref<Slider>(slider);
    view.level = Ref<Label>(level);
    view.currentValue = Ref<Label>(current);
    view.wardrobeValue = Ref<Label>(wardrobe);
    view.rewardsSpawner = Ref<RewardsSpawn::RewardsSpawner>(spawner);
    return view;
}

} // namespace

TypedTemplate<LevelThresholdDialog> LevelDialogTemplates::LevelThreshold()
{
    return TypedTemplate<LevelThresholdDialog>(Template::WithTransform<RectTransform>(
        "LevelThresholdDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            Fill(rect, {0.0f, 0.0f, 0.0f, 0.6f}, true);
            RectTransform& panel = Place(Child("Panel", rect), {0.5f, 0.5f}, {1020.0f, 1700.0f}, {0.0f, 0.0f});
            Fill(panel, {0.98f, 0.9f, 0.94f, 1.0f}, true);
            Text(Place(Child("Title", panel), {0.5f, 1.0f}, {700.0f, 90.0f}, {-90.0f, -80.0f}), 64.0f, Ink)
                .SetText("Your level");
            RectTransform& levelBadge = Place(Child("CurrentLevel", panel), {0.5f, 1.0f}, {140.0f, 140.0f}, {250.0f, -55.0f});
            Fill(levelBadge, Accent);
            Label& currentLevel = Text(Stretch(Child("Level", levelBadge)), 76.0f);

            auto& dialog = root.AddComponent<LevelThresholdDialog>();
            // The number of slots is fixed when the template is built, and `thresholds` follows
            // their order on screen, with index 0 at the top.
            for (int index = 0; index < ThresholdSlots; ++index)
                dialog.thresholds.emplace_back(ThresholdSlot(panel, index));

            RectTransform& more = Place(Child("ToBeContinue", panel), {0.5f, 0.0f}, {900.0f, 80.0f}, {0.0f, 60.0f});
            Text(more, 44.0f, Ink).SetText("More levels to come...");
            Label& closetValue =
                ValueLabel(Place(Child("ClosetValue", panel), {0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, 0.0f}), 110.0f,
                           Accent, TextAnchor::MiddleCenter);

            Button& close = CaptionedButton("CloseButton", panel, {1.0f, 1.0f}, {110.0f, 110.0f}, {-20.0f, -20.0f},
                                            "X", Accent, 56.0f);

            dialog.currentLevelLabel = Ref<Label>(currentLevel);
            dialog.closetValueLabel = Ref<Label>(closetValue);
            // Handed over as an object and not as a label, since its text is fixed above and the
            // dialog can only need the line as a whole.
            dialog.toBeContinue = Ref<GameObject>(more.GetGameObject());
            dialog.closeButton = Ref<Button>(close);
        }));
}

TypedTemplate<BulkLevelupDialog> LevelDialogTemplates::BulkLevelup()
{
    return TypedTemplate<BulkLevelupDialog>(Template::WithTransform<RectTransform>(
        "BulkLevelupDialog",
        [](GameObject& root)
        {
            // A screen without buttons or references: its message is fixed here, and the dialog
            // component is handed no part to update.
            RectTransform& rect = Stretch(RectOf(root));
            Fill(rect, Backdrop, true);
            RectTransform& badge = Place(Child("Badge", rect), {0.5f, 0.5f}, {240.0f, 240.0f}, {0.0f, 120.0f});
            Fill(badge, Accent);
            badge.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            Text(Place(Child("Message", rect), {0.5f, 0.5f}, {1000.0f, 200.0f}, {0.0f, -160.0f}), 64.0f, Gold)
                .SetText("Collecting your level rewards...");
            auto& dialog = root.AddComponent<BulkLevelupDialog>();
            dialog.ignoreNavigation = true;
        }));
}

} // namespace Drapo::PresentationLayer::Views::Levels
