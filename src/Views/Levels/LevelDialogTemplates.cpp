#include "Views/Levels/LevelDialogTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"
#include "Views/Levels/LevelUpGiftsGridView.h"

namespace Drapo::PresentationLayer::Views::Levels
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Common::Tweeners::TweenGroup;

namespace
{

const Color Backdrop{0.16f, 0.07f, 0.2f, 0.92f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.82f, 0.3f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};

// A tween group on its own object under `parent`, scaling `target` to `scale` over `seconds`.
TweenGroup& ScaleGroup(const char* name, Transform& parent, Transform& target, Vector3 scale, float seconds)
{
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& scaling = object.AddComponent<Common::Tweeners::ScaleTweener>();
    scaling.target = Ref<Transform>(target);
    scaling.destinationScale = scale;
    scaling.tweenTime = seconds;
    auto& group = object.AddComponent<TweenGroup>();
    group.OnValidate();
    return group;
}

TweenGroup& FadeGroup(const char* name, Transform& parent, CanvasGroup& target, float from, float to, float seconds)
{
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& fade = object.AddComponent<Common::Tweeners::CanvasFadeTweener>();
    fade.target = Ref<CanvasGroup>(target);
    fade.startFade = from;
    fade.destinationFade = to;
    fade.tweenTime = seconds;
    auto& group = object.AddComponent<TweenGroup>();
    group.OnValidate();
    return group;
}

ParticleEffect& Sparkles(const char* name, Transform& parent, Vector2 position)
{
    RectTransform& rect = Place(Child(name, parent), {0.5f, 0.5f}, {48.0f, 48.0f}, position);
    auto& effect = rect.GetGameObject().AddComponent<ParticleEffect>();
    RectTransform& shape = Stretch(Child("Sparkle", rect));
    Fill(shape, Gold);
    shape.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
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
            auto& group = root.AddComponent<CanvasGroup>();
            Image& backdrop = Fill(rect, Backdrop, true);

            Text(Place(Child("Header", rect), {0.5f, 1.0f}, {1000.0f, 140.0f}, {0.0f, -260.0f}), 96.0f, Gold)
                .SetText("Level up!");

            RectTransform& badge = Place(Child("LevelBadge", rect), {0.5f, 1.0f}, {360.0f, 360.0f}, {0.0f, -440.0f});
            Fill(badge, Accent);
            Label& level = Text(Stretch(Child("Level", badge)), 180.0f);
            ParticleEffect& burst = Sparkles("Burst", badge, {0.0f, 0.0f});
            std::vector<Ref<ParticleEffect>> ring;
            const Vector2 around[] = {{-230.0f, 150.0f}, {230.0f, 150.0f}, {-230.0f, -150.0f}, {230.0f, -150.0f}};
            for (const Vector2& at : around)
                ring.emplace_back(Sparkles("Sparkles", badge, at));
            burst.subEmitters = ring;

            RectTransform& gridRect = Place(Child("Gifts", rect), {0.5f, 0.5f}, {900.0f, 700.0f}, {0.0f, -120.0f});
            auto& grid = gridRect.GetGameObject().AddComponent<LevelUpGiftsGridView>();
            grid.parentTransform = Ref<Transform>(gridRect);

            RectTransform& panel = Place(Child("CollectPanel", rect), {0.5f, 0.0f}, {1125.0f, 400.0f}, {0.0f, 0.0f});
            auto& panelGroup = panel.GetGameObject().AddComponent<CanvasGroup>();
            auto& collectPanel = panel.GetGameObject().AddComponent<Common::Dialogs::AnimatedPanel>();
            Button& collect = CaptionedButton("CollectButton", panel, {0.5f, 0.5f}, {560.0f, 160.0f},
                                              {0.0f, 40.0f}, "Collect", Accent, 64.0f);

            Button& close = CaptionedButton("CloseButton", rect, {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -120.0f},
                                            "X", {1.0f, 1.0f, 1.0f, 0.25f}, 64.0f);

            TweenGroup& panelShow = FadeGroup("CollectPanelShow", panel, panelGroup, 0.0f, 1.0f, LevelTweenSeconds);
            TweenGroup& showLevel = ScaleGroup("ShowLevel", rect, badge, Vector3::One(), LevelTweenSeconds);
            TweenGroup& hideLevel = ScaleGroup("HideLevel", rect, badge, Vector3::Zero(), LevelTweenSeconds);
            TweenGroup& collectTween =
                ScaleGroup("CollectTween", rect, collect.GetTransform(), {0.9f, 0.9f, 1.0f}, CollectTweenSeconds);
            badge.SetLocalScale({0.6f, 0.6f, 1.0f});

            auto& dialog = root.AddComponent<LevelUpDialog>();
            dialog.canvasGroup = Ref<CanvasGroup>(group);
            dialog.background = Ref<Image>(backdrop);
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

} // namespace Drapo::PresentationLayer::Views::Levels
