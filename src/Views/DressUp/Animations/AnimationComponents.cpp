/*
 * Shows and hides parts of a screen, with one small component for each way of doing it: a delayed
 * switch, tween groups, fades, and moves of a panel or its edges. Where a hide ends by switching
 * an object off, the show switches it on first and the hide does so last, in the tween's
 * completion. The components that build their own tweens register them on a target, the component
 * or the faded graphic, and stop that target before a new move. Getters and setters go through a
 * Ref, so a destroyed piece is skipped.
 */
#include "Views/DressUp/Animations/AnimationComponents.h"

#include "Platform/Engine/Tweens/Tweens.h"

namespace Drapo::PresentationLayer::Views::DressUp::Animations
{

using Platform::Engine::Ref;
using Platform::Engine::Tweens;

namespace
{

void SetActive(const Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* live = object.Get())
        live->SetActive(active);
}

// A fade of a graphic's (TGraphic: image or text) alpha to `alpha`, its tweens stopped first;
// `then` runs at its end.
template <typename TGraphic>
void FadeGraphic(const Ref<TGraphic>& graphic, float alpha, std::function<void()> then = {})
{
    auto* live = graphic.Get();
    if (live == nullptr)
        return;
    // Stops the earlier fade together with its `then`; otherwise a hide cut short by a show could
    // still switch the object off.
    Tweens::Kill(live);
    auto tween = Tweens::ToAlpha(
        [graphic] { return graphic ? graphic->Color() : Platform::Engine::Color(); },
        [graphic](Platform::Engine::Color color)
        {
            if (auto* target = graphic.Get())
                target->SetColor(color);
        },
        alpha, Duration);
    tween.SetTarget(live);
    if (then)
        tween.OnComplete(std::move(then));
}

void FadeGroup(const Ref<Platform::Engine::CanvasGroup>& group, float alpha, std::function<void()> then = {})
{
    auto* live = group.Get();
    // Without a group nothing happens at all, and `then` does not run either.
    if (live == nullptr)
        return;
    Tweens::Kill(live);
    auto tween = Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                   [group](float value)
                                   {
                                       if (auto* target = group.Get())
                                           target->SetAlpha(value);
                                   },
                                   alpha, Duration);
    tween.SetTarget(live);
    if (then)
        tween.OnComplete(std::move(then));
}

std::function<void()> Deactivate(Platform::Engine::GameObject& object)
{
    // Holds a Ref, not the reference it was given, because the object may be destroyed before the
    // tween ends.
    return [target = Ref<Platform::Engine::GameObject>(object)] { SetActive(target, false); };
}

Platform::Engine::RectTransform* RectOf(Platform::Engine::GameObject& object)
{
    // Gives null for an object whose transform is not a RectTransform; callers test for it and
    // then move nothing.
    return dynamic_cast<Platform::Engine::RectTransform*>(&object.GetTransform());
}

} // namespace

void DisableAnimationComponent::ShowExternal()
{
    // Cancels a hide that is still waiting, which would otherwise switch the object off after this
    // show.
    Tweens::Kill(this);
    GetGameObject().SetActive(true);
}

void DisableAnimationComponent::HideExternal()
{
    Tweens::Kill(this);
    // A wait of HideDelay with nothing to move, then the object goes inactive.
    Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, HideDelay)
        .SetTarget(this)
        .OnComplete(Deactivate(GetGameObject()));
}

void DisableAnimationComponent::OnDestroy()
{
    // The component is the target of its own waiting tween, so the wait must not outlive it.
    Tweens::Kill(this);
}

void DoubleTweenGroupAnimationComponent::ShowExternal()
{
    // Both groups are stopped, so a hide still running does not play over the show.
    for (const auto& group : {showTweenGroup, hideTweenGroup})
        if (auto* live = group.Get())
            live->StopAll();
    if (auto* show = showTweenGroup.Get())
    {
        // Puts the pieces back to the group's starting values, so a show looks the same whatever
        // the last hide left.
        show->ResetAll();
        show->RunAllForce();
    }
}

void DoubleTweenGroupAnimationComponent::HideExternal()
{
    for (const auto& group : {showTweenGroup, hideTweenGroup})
        if (auto* live = group.Get())
            live->StopAll();
    // No reset here, unlike in the show: the group is run without first being put back to its
    // starting values.
    if (auto* hide = hideTweenGroup.Get())
        hide->RunAllForce();
}

// True means that there is no image and the caller must switch the object without a fade. It runs
// at every show and hide, so the warning repeats.
bool FadeButtonAnimationComponent::WarnWithoutImage()
{
    if (blockImage)
        return false;
    // The default logger stands in when none has been set.
    Platform::ILogger& logger = _logger ? *_logger : Platform::DefaultLogger();
    logger.LogWarning(Tag, "Block image is missing on " + GetGameObject().Name() +
                               " game object, please restore it or use other kind of animation");
    return true;
}

void FadeButtonAnimationComponent::ShowExternal()
{
    if (WarnWithoutImage())
    {
        GetGameObject().SetActive(true);
        return;
    }
    GetGameObject().SetActive(true);
    FadeGraphic(blockImage, 1.0f);
}

void FadeButtonAnimationComponent::HideExternal()
{
    if (WarnWithoutImage())
    {
        GetGameObject().SetActive(false);
        return;
    }
    // The object goes inactive at the end of the fade; switched off sooner, it would vanish at
    // once.
    FadeGraphic(blockImage, 0.0f, Deactivate(GetGameObject()));
}

void FadeCanvasGroupComponent::ShowExternal()
{
    GetGameObject().SetActive(true);
    FadeGroup(blockImage, 1.0f);
}

void FadeCanvasGroupComponent::HideExternal()
{
    // The fade works on the group, but what goes inactive is this component's own object.
    FadeGroup(blockImage, 0.0f, Deactivate(GetGameObject()));
}

void FadeTextAnimationComponent::ShowExternal()
{
    GetGameObject().SetActive(true);
    FadeGraphic(blockImage, 1.0f);
}

void FadeTextAnimationComponent::HideExternal()
{
    FadeGraphic(blockImage, 0.0f, Deactivate(GetGameObject()));
}

void LeftPanelAnimationComponent::Start()
{
    // Measured once at the start: a later change of the right panel's width is not followed.
    if (auto* panel = rightPanel.Get())
        _rightPanelWidth = panel->Rect().width;
    // The starting position is the one where a hide ends, with the right edge at offset 0.
    if (auto* rect = RectOf(GetGameObject()))
        rect->SetOffsetMax({0.0f, rect->OffsetMax().y});
}

namespace
{

// The right offset (the upper corner's x) of `rect` to `x`.
void TweenRightOffset(Platform::Engine::RectTransform& rect, float x, const void* target)
{
    // The tween outlives this call, so it keeps a Ref and not the reference.
    Ref<Platform::Engine::RectTransform> handle(rect);
    Tweens::To<float>([handle] { return handle ? handle->OffsetMax().x : 0.0f; },
                      [handle](float value)
                      {
                          // The y is read again at each step, so a change of height made elsewhere
                          // meanwhile is kept.
                          if (auto* live = handle.Get())
                              live->SetOffsetMax({value, live->OffsetMax().y});
                      },
                      x, Duration)
        .SetTarget(target);
}

} // namespace

void LeftPanelAnimationComponent::ShowExternal()
{
    if (auto* rect = RectOf(GetGameObject()))
    {
        Tweens::Kill(this);
        // Negative moves the right edge inwards: a right panel 300 wide gives -300, which leaves
        // its width free. The hide goes back to 0.
        TweenRightOffset(*rect, -_rightPanelWidth, this);
    }
}

void LeftPanelAnimationComponent::HideExternal()
{
    if (auto* rect = RectOf(GetGameObject()))
    {
        Tweens::Kill(this);
        TweenRightOffset(*rect, 0.0f, this);
    }
}

// Moves both side edges together. With an offset of 100 a show ends at left 100 and right 0, a
// hide at left 0 and right -100: the rectangle is shifted by 100 and has the same width at both
// ends.
void OffsetAnimationComponent::MoveTo(float left, float right)
{
    Tweens::Kill(this);
    auto* rect = RectOf(GetGameObject());
    if (rect == nullptr)
        return;
    Ref<Platform::Engine::RectTransform> handle(*rect);
    auto leftTween = Tweens::To<float>([handle] { return handle ? handle->OffsetMin().x : 0.0f; },
                                       [handle](float value)
                                       {
                                           if (auto* live = handle.Get())
                                               live->SetOffsetMin({value, live->OffsetMin().y});
                                       },
                                       left, Duration);
    auto rightTween = Tweens::To<float>([handle] { return handle ? handle->OffsetMax().x : 0.0f; },
                                        [handle](float value)
                                        {
                                            if (auto* live = handle.Get())
                                                live->SetOffsetMax({value, live->OffsetMax().y});
                                        },
                                        right, Duration);
    // Join starts the right edge along with the left. The target is set on the sequence, so one
    // Kill(this) stops both.
    Tweens::NewSequence().Append(leftTween).Join(rightTween).SetTarget(this);
}

void OffsetAnimationComponent::ShowExternal()
{
    MoveTo(offset, 0.0f);
}

void OffsetAnimationComponent::HideExternal()
{
    MoveTo(0.0f, -offset);
}

void RightPanelAnimationComponent::Awake()
{
    if (auto* rect = RectOf(GetGameObject()))
    {
        _width = rect->Rect().width;
        // Starts in the hidden position. A panel 300 wide sits at x 150 when hidden and at -150
        // when shown, a path of exactly one width.
        rect->SetAnchoredPosition({_width / 2.0f, rect->AnchoredPosition().y});
    }
}

// `deactivate` is true for the hide alone, which must keep the object active until the slide has
// ended.
void RightPanelAnimationComponent::SlideTo(float x, bool deactivate)
{
    Tweens::Kill(this);
    auto* rect = RectOf(GetGameObject());
    if (rect == nullptr)
        return;
    Ref<Platform::Engine::RectTransform> handle(*rect);
    auto tween = Tweens::To<float>([handle] { return handle ? handle->AnchoredPosition().x : 0.0f; },
                                   [handle](float value)
                                   {
                                       if (auto* live = handle.Get())
                                           live->SetAnchoredPosition({value, live->AnchoredPosition().y});
                                   },
                                   x, Duration);
    tween.SetTarget(this);
    if (deactivate)
        tween.OnComplete(Deactivate(GetGameObject()));
}

void RightPanelAnimationComponent::ShowExternal()
{
    // SlideTo stops the tween as well, but here the hide and its pending deactivation are gone
    // before the object is switched on.
    Tweens::Kill(this);
    GetGameObject().SetActive(true);
    SlideTo(-_width / 2.0f, false);
}

void RightPanelAnimationComponent::HideExternal()
{
    SlideTo(_width / 2.0f, true);
}

void SingleTweenGroupAnimationComponent::Awake()
{
    // The group is initialised before the hide below runs it backwards.
    if (auto* group = showTweenGroup.Get())
        group->InitAll();
    // The component starts hidden, through the same path as a later hide.
    HideExternal();
}

void SingleTweenGroupAnimationComponent::ShowExternal()
{
    if (auto* group = showTweenGroup.Get())
        group->RunAllForce();
}

void SingleTweenGroupAnimationComponent::HideExternal()
{
    // One group serves both directions: the hide is the show played in reverse, and the object
    // itself stays active.
    if (auto* group = showTweenGroup.Get())
        group->InverseAllForce();
}

void StoryAnimationComponent::ShowExternal()
{
    // Switches the group's own object, which need not be the one this component sits on.
    if (auto* group = canvasGroup.Get())
        group->GetGameObject().SetActive(true);
    FadeGroup(canvasGroup, 1.0f);
}

void StoryAnimationComponent::HideExternal()
{
    // The group is looked up here because its object is needed for the deactivation; without a
    // group there is nothing to hide.
    if (auto* group = canvasGroup.Get())
        FadeGroup(canvasGroup, 0.0f, Deactivate(group->GetGameObject()));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Animations
