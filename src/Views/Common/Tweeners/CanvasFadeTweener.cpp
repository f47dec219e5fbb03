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

Platform::Task<> CanvasFadeTweener::FadeTo(float end, float startDelay)
{
    CanvasGroup& group = Detail::Require(target, "target");
    auto tween = Started(Detail::TweenOf<float>(
                             group, [](CanvasGroup& g) { return g.Alpha(); },
                             [](CanvasGroup& g, float alpha) { g.SetAlpha(alpha); }, end, tweenTime)
                             .SetEase(easingCurve)
                             .SetDelay(startDelay));
    return Detail::AwaitTween(tween, target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
