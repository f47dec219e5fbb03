/*
 * Animates a submit button between its two states and keeps its progress ring up to date. Progress
 * tweens the ring's fill, and CanSubmit stops what the last change of state started, then starts
 * the tweens for the new one. Stopping works by target: the fill tween is registered on the ring's
 * image and the size tween on its rectangle, so a change of state leaves a running fill alone.
 * Start and OnDestroy wrap the subclass's hooks, with the tweens stopped before OnFinish runs.
 */
#include "Views/Common/Views/SubmitButtonView.h"

#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Common::Views
{

using Platform::Engine::Color;
using Platform::Engine::Graphic;
using Platform::Engine::Image;
using Platform::Engine::Ref;
using Platform::Engine::RectTransform;
using Platform::Engine::Tweens;
using Platform::Engine::Tweener;
using Platform::Engine::Vector2;

namespace
{

// Every tween here reads and writes through a reference: a piece destroyed meanwhile is left
// alone (its value reads as the end value, so the tween ends without effect).
Tweener<Vector2> SizeTo(Ref<RectTransform> rect, Vector2 size, float duration)
{
    return Tweens::To<Vector2>([rect, size] { return rect ? rect->SizeDelta() : size; },
                               [rect](Vector2 value)
                               {
                                   if (auto* live = rect.Get())
                                       live->SetSizeDelta(value);
                               },
                               size, duration)
        .SetTarget(rect.Get());
}

template <typename TGraphic> Tweener<float> FadeTo(Ref<TGraphic> graphic, float alpha, float duration)
{
    return Tweens::ToAlpha([graphic, alpha] { return graphic ? graphic->Color() : Color{1.0f, 1.0f, 1.0f, alpha}; },
                           [graphic](Color value)
                           {
                               if (auto* live = graphic.Get())
                                   live->SetColor(value);
                           },
                           alpha, duration)
        .SetTarget(graphic.Get());
}

template <typename TGraphic> Tweener<Color> ColorTo(Ref<TGraphic> graphic, Color color, float duration)
{
    return Tweens::To<Color>([graphic, color] { return graphic ? graphic->Color() : color; },
                             [graphic](Color value)
                             {
                                 if (auto* live = graphic.Get())
                                     live->SetColor(value);
                             },
                             color, duration)
        .SetTarget(graphic.Get());
}

template <typename TGraphic> void Disable(const Ref<TGraphic>& graphic)
{
    if (auto* live = graphic.Get())
        live->SetEnabled(false);
}

} // namespace

void SubmitButtonView::Start()
{
    if (auto* button = checkLookButton.Get())
        _click = button->OnClick().AddListener([this] { OnCheckClick(); });
    OnStart();
}

void SubmitButtonView::OnDestroy()
{
    if (checkLookButton)
        _click.Dispose();
    _submitAnimationSequence.Kill();
    KillStateTweens();
    // KillStateTweens stops the ring's size tween but not its fill, which has the image itself as
    // target.
    if (radial)
        Tweens::Kill(radial.Get());
    OnFinish();
}

void SubmitButtonView::Progress(float percents)
{
    auto* ring = radial.Get();
    if (ring == nullptr)
        return;
    // Replaces a fill still on its way; the new tween starts from the fill shown now. With the
    // ring at 0.4, Progress(1.0f) runs from 0.4 to 1.
    Tweens::Kill(ring);
    Ref<Image> target = radial;
    // `percents` becomes the fill amount as it is, with no division by 100 and no clamping.
    Tweens::To<float>([target, percents] { return target ? target->FillAmount() : percents; },
                      [target](float value)
                      {
                          if (auto* live = target.Get())
                              live->SetFillAmount(value);
                      },
                      percents, ProgressFillDuration)
        .SetTarget(ring);
}

// Covers the tweens that the way back starts outside the sequence. The glow's size tween is
// registered on its rectangle and is not stopped here; it runs inside the sequence, so callers
// kill that as well.
void SubmitButtonView::KillStateTweens()
{
    if (fill)
        Tweens::Kill(fill.Get());
    if (okText)
        Tweens::Kill(okText.Get());
    if (radial)
        Tweens::Kill(&radial->GetRectTransform());
    if (glow)
        Tweens::Kill(glow.Get());
}

void SubmitButtonView::CanSubmit(bool can)
{
    // Repeating a state does not restart its animation. The cached value starts as false, so a
    // first CanSubmit(false) changes nothing.
    if (can == _cachedCan)
        return;
    _cachedCan = can;

    _submitAnimationSequence.Kill();
    // The way back makes no new sequence, so the member stays empty until the button can be
    // submitted again.
    _submitAnimationSequence = {};
    KillStateTweens();

    // A flash that was cut short leaves the glow partly grown and partly faded; this puts it back
    // to its starting size and colour.
    if (auto* flash = glow.Get())
    {
        flash->GetRectTransform().SetSizeDelta({0.0f, 0.0f});
        flash->SetEnabled(true);
        flash->SetColor(Color::White());
    }
    Ref<RectTransform> ring = radial ? Ref<RectTransform>(radial->GetRectTransform()) : Ref<RectTransform>();

    if (!can)
    {
        SizeTo(ring, {ProgressOutSize, ProgressOutSize}, FlashAnimationDuration);
        Ref<Image> inner = fill;
        // The inner image is switched off only when its fade has ended, so the fade can be seen.
        FadeTo(fill, 0.0f, FlashAnimationDuration).OnComplete([inner] { Disable(inner); });
        ColorTo(okText, Color::White(), FlashAnimationDuration);
        return;
    }

    // The way back may have disabled the image, and its fade in would then not show.
    if (auto* inner = fill.Get())
        inner->SetEnabled(true);
    Ref<RectTransform> glowRect = glow ? Ref<RectTransform>(glow->GetRectTransform()) : Ref<RectTransform>();
    Ref<Image> flash = glow;
    // A step of no length that runs the filled callback at its place on the timeline.
    auto filled = ProgressFilledCallback();
    // The subclass was asked for its callback once, before the sequence is built; it may give an
    // empty function, hence the test.
    auto callback = Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f)
                        .OnComplete(
                            [filled = std::move(filled)]
                            {
                                if (filled)
                                    filled();
                            });
    _submitAnimationSequence = Tweens::NewSequence();
    // Everything is inserted at 0.5 s. The tweens of 0.7 s end at 1.2 s, while the step without
    // length completes at 0.5 s, so the filled callback runs as the ring begins to shrink, not
    // after it.
    _submitAnimationSequence.Insert(AtPosition, SizeTo(glowRect, _glowScaleSize, FlashAnimationDuration))
        .Insert(AtPosition, SizeTo(ring, {ProgressInSize, ProgressInSize}, FlashAnimationDuration))
        .Insert(AtPosition, callback)
        .Insert(AtPosition, FadeTo(fill, 1.0f, FlashAnimationDuration))
        .Insert(AtPosition, ColorTo(okText, okButtonActiveColor, FlashAnimationDuration))
        .Insert(AtPosition, FadeTo(glow, 0.0f, FlashAnimationDuration).OnComplete([flash] { Disable(flash); }));
}

void SubmitButtonView::EnableTutorialWaves()
{
    // The waves are optional: without the object both calls do nothing.
    if (auto* waves = frameZone.Get())
        waves->SetActive(true);
}

void SubmitButtonView::DisableTutorialWaves()
{
    if (auto* waves = frameZone.Get())
        waves->SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::Common::Views
