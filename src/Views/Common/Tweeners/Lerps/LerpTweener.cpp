/*
 * Animates the progress of a LerpGroup, which passes each value on to its lerp objects. ProgressTo
 * tweens from the group's stored progress to the given end, and the handle is kept so that the
 * next run, in either direction, can kill the one before it.
 */
#include "Views/Common/Tweeners/Lerps/LerpTweener.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <cmath>

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

LerpTweener::LerpTweener() : easingCurve(Detail::LinearCurve()) {}

void LerpTweener::Init()
{
    // Applies without useCustomStart too: a reset or an inverse before the first forward run goes
    // to customStart.
    _initProgress = customStart;
}

void LerpTweener::ResetTween()
{
    Detail::Require(lerpGroup, "lerpGroup").SetProgress(_initProgress);
}

Platform::Task<> LerpTweener::RunInternal()
{
    _activeProgressTweener.Kill(false);
    if (!useCustomStart)
        _initProgress = Detail::Require(lerpGroup, "lerpGroup").CurrentProgress();
    return ProgressTo(targetProgress);
}

Platform::Task<> LerpTweener::InverseInternal()
{
    _activeProgressTweener.Kill(false);
    return ProgressTo(_initProgress);
}

Platform::Task<> LerpTweener::ProgressTo(float end)
{
    LerpGroup& group = Detail::Require(lerpGroup, "lerpGroup");
    const float current = group.CurrentProgress();
    // With a fullLerpTime of 2, going from 0.25 to 1 takes 1.5 seconds; a group already at the end
    // gets a duration of 0.
    const float duration = fullLerpTime * std::fabs(current - end);
    _activeProgressTweener =
        Started(Detail::TweenOf<float>(
                    group, [](LerpGroup& g) { return g.CurrentProgress(); },
                    [](LerpGroup& g, float value) { g.SetProgress(value); }, end, duration)
                    .From(current)
                    .SetEase(easingCurve));
    return Detail::AwaitTween(_activeProgressTweener, lerpGroup);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
