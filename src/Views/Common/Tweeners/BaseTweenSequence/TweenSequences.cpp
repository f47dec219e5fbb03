/*
 * Builds a scale bounce, a chain of recolourings and a two-step flash for views. Each run that
 * builds a sequence stores it in the field inherited from the base, through which it can be killed
 * later, and returns a task that waits for its completion. The chain and the flash get their steps
 * from one shared colour helper.
 */
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/BaseTweenSequence/BounceTween.h"
#include "Views/Common/Tweeners/BaseTweenSequence/ChangeListColorsByOrder.h"
#include "Views/Common/Tweeners/BaseTweenSequence/ColorTweenSequenceWithWaitForEnd.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

// The three scripted sequences share this file: each builds one sequence.

namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
{

using Platform::Engine::Color;
using Platform::Engine::Image;
using Platform::Engine::TransformTweens;
using Platform::Engine::Tweens;

namespace
{

Platform::Engine::Tweener<Color> Recolour(Image& image, Color end, float duration)
{
    return Detail::TweenOf<Color>(
        image, [](Image& i) { return i.Color(); }, [](Image& i, Color value) { i.SetColor(value); }, end,
        duration);
}

} // namespace

Platform::Task<> BounceTween::Run()
{
    Platform::Engine::Transform& own = GetTransform();
    Sequence = Tweens::NewSequence();
    // Append puts the steps end to end, so one pass lasts twice the duration. With a duration of
    // 0.5 and a loopCount of 3, a pass takes 1 second and the bouncing 3, not counting tweenDelay.
    Sequence.Append(TransformTweens::Scale(own, startScale, duration))
        .Append(TransformTweens::Scale(own, endScale, duration))
        .SetDelay(tweenDelay)
        .SetLoops(loopCount, Platform::Engine::LoopType::Restart)
        .SetTarget(this);
    return Sequence.AwaitCompletion();
}

Platform::Task<> ChangeListColorsByOrder::Run()
{
    Sequence = Tweens::NewSequence();
    // An entry starts when the one before it ends. Entries with delays of 0.2 and 0.3 run from 0
    // to 0.2 and from 0.2 to 0.5 seconds, counted from the end of the initial wait.
    for (const auto& entry : settings)
        Sequence.Append(
            Recolour(Detail::Require(entry.image, "settings"), Color::FromColor32(entry.color), entry.delay));
    Sequence.SetDelay(delayToStartAnimations).SetEase(Platform::Engine::Ease::Linear).SetTarget(this);
    return Sequence.AwaitCompletion();
}

void ChangeListColorsByOrder::ForceSet()
{
    // If an image is listed twice, its later entry decides the colour.
    for (const auto& entry : settings)
        Detail::Require(entry.image, "settings").SetColor(Color::FromColor32(entry.color));
}

Platform::Task<> ColorTweenSequenceWithWaitForEnd::Run()
{
    // A caller that arrives during a flash gets a finished task, so awaiting it does not mean that
    // the flash has ended.
    if (Sequence.IsPlaying())
        return Platform::Task<>::CompletedTask();
    Image& flashed = Detail::Require(image, "image");
    Sequence = Tweens::NewSequence();
    Sequence.Append(Recolour(flashed, Color::FromColor32(initialColor), delay))
        .Append(Recolour(flashed, Color::FromColor32(finishColor), delay))
        .SetTarget(this);
    return Sequence.AwaitCompletion();
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweenSequence
