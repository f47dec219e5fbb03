/*
 * Fades a canvas group between two configured opacities. Runs with a task and runs that report to
 * a listener build their tween in the same helper, so they differ only in how the end is told.
 * Init must come before resetting or inverting, since both use the values it remembers.
 */
#include "Views/Common/Tweeners/CanvasFadeTweener.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::CanvasGroup;

CanvasFadeTweener::CanvasFadeTweener() : easingCurve(Detail::LinearCurve()) {}

void CanvasFadeTweener::Init()
{
    _initFade = startFade;
    _initTime = tweenTime;
}

BaseTweener& CanvasFadeTweener::OverrideTime(float time)
{
    // The override is written over the public duration, and ResetTween brings back the one Init
    // remembered. With a tweenTime of 0.3, an override of 1 makes runs and inverses last 1 second
    // until the reset restores 0.3.
    _timeOverride = true;
    tweenTime = time;
    return *this;
}

void CanvasFadeTweener::ResetTween()
{
    Detail::Require(target, "target").SetAlpha(_initFade);
    if (_timeOverride)
        tweenTime = _initTime;
}

Platform::Task<> CanvasFadeTweener::RunInternal()
{
    return FadeTo(destinationFade, delay);
}

Platform::Task<> CanvasFadeTweener::InverseInternal()
{
    return FadeTo(_initFade, 0.0f);
}

void CanvasFadeTweener::Start(bool forward, RunEndListener& end, std::size_t slot)
{
    // This path bypasses Run and Inverse, so it has to stop the earlier fade itself, or two tweens
    // would write the same opacity.
    Stop();
    StartFade(forward ? destinationFade : _initFade, forward ? delay : 0.0f).OnEnd(end, slot);
}

Platform::Engine::PropertyTween CanvasFadeTweener::StartFade(float end, float startDelay)
{
    CanvasGroup& group = Detail::Require(target, "target");
    return Started(Platform::Engine::TweenProperty<CanvasGroup, float>(
                       group, [](CanvasGroup& g) { return g.Alpha(); },
                       [](CanvasGroup& g, float alpha) { g.SetAlpha(alpha); }, end, tweenTime)
                       .SetEaseCurve(easingCurve, Platform::Engine::Ref<Platform::Engine::Object>(*this))
                       .SetDelay(startDelay));
}

Platform::Task<> CanvasFadeTweener::FadeTo(float end, float startDelay)
{
    Platform::Engine::Tween tween(StartFade(end, startDelay));
    return Detail::AwaitTween(tween, target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
