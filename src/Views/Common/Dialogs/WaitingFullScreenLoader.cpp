/*
 * Drives a loading screen with one entry tween group and three endless animations: a turning
 * circle and two images that fade in opposite directions. Show restarts all of them before the
 * base show. Hide closes the base first, plays the entry tweens backwards and only then stops the
 * loops, which destruction stops as well.
 */
#include "Views/Common/Dialogs/WaitingFullScreenLoader.h"

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

using Platform::Engine::Color;
using Platform::Engine::Image;
using Platform::Engine::Tweens;
using Tweeners::Detail::Require;

namespace
{

// Tweens the alpha alone: each step reads the current colour and replaces only its alpha, so red,
// green and blue stay as they are.
Platform::Engine::Tweener<float> FadeTo(Image& image, float alpha, float duration)
{
    return Tweeners::Detail::TweenOf<float>(
        image, [](Image& i) { return i.Color().a; },
        [](Image& i, float value)
        {
            Color color = i.Color();
            color.a = value;
            i.SetColor(color);
        },
        alpha, duration);
}

} // namespace

Platform::Task<> WaitingFullScreenLoader::Show()
{
    AnimateLoader();
    return BaseNoTargetDialog::Show();
}

void WaitingFullScreenLoader::AnimateLoader()
{
    Require(showTween, "showTween").RunAllForce();

    Platform::Engine::RectTransform& turning = Require(circle, "circle");
    // Ends the turn of an earlier show; otherwise two endless rotations would add up on the same
    // circle.
    Tweens::Kill(&turning);
    // Each loop adds its turn to the last one at constant speed, so the circle does not slow down
    // or jump between loops.
    Platform::Engine::TransformTweens::LocalRotate(turning, _fullCircle, AnimationSpeedCircle,
                                                   Platform::Engine::RotateMode::LocalAxisAdd)
        .SetEase(Platform::Engine::Ease::Linear)
        .SetLoops(-1, Platform::Engine::LoopType::Incremental);

    Image& innerImage = Require(inner, "inner");
    // Starts at 0.1 and fades to 1, then back, while the outer image runs from 1 to 0.1; one
    // brightens as the other dims.
    innerImage.SetColor({1.0f, 1.0f, 1.0f, 0.1f});
    // The old sequence loops for ever, so it is ended before its handle is overwritten.
    _innerSequence.Kill(false);
    _innerSequence = Tweens::NewSequence();
    _innerSequence.Append(FadeTo(innerImage, 1.0f, AnimationSpeedDiamonds))
        .SetLoops(-1, Platform::Engine::LoopType::Yoyo)
        .SetTarget(this);

    Image& outerImage = Require(outer, "outer");
    // The start colour is set again because an earlier run may have stopped at any alpha.
    outerImage.SetColor(Color::White());
    _outerSequence.Kill(false);
    _outerSequence = Tweens::NewSequence();
    _outerSequence
        .Append(FadeTo(outerImage, 0.1f, AnimationSpeedDiamonds).SetEase(Platform::Engine::Ease::Linear))
        .SetLoops(-1, Platform::Engine::LoopType::Yoyo)
        .SetTarget(this);
}

void WaitingFullScreenLoader::Hide()
{
    BaseNoTargetDialog::Hide();
    PlayHide(Platform::Engine::Ref<WaitingFullScreenLoader>(this)).Forget();
}

Platform::Task<> WaitingFullScreenLoader::PlayHide(Platform::Engine::Ref<WaitingFullScreenLoader> self)
{
    // The loops keep running during the reversed tweens, so the loader stays animated while it
    // leaves.
    Platform::Task<> backwards = Require(self->showTween, "showTween").InverseAllForceTask();
    co_await backwards;
    if (self)
        self->StopAnimations();
}

// Endless loops do not finish by themselves. The circle is tested rather than required, as this
// also runs during destruction, when it may already be gone.
void WaitingFullScreenLoader::StopAnimations()
{
    if (auto* turning = circle.Get())
        Tweens::Kill(turning);
    _innerSequence.Kill(false);
    _outerSequence.Kill(false);
}

void WaitingFullScreenLoader::OnDestroy()
{
    BaseNoTargetDialog::OnDestroy();
    StopAnimations();
}

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
