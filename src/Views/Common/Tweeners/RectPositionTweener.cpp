/*
 * Moves a rectangle in local space and lets a forward run be rewound while someone awaits it. The
 * forward tween and a completion source are kept as a pair: `Stop` rewinds the first and completes
 * the second, and `AwaitMove` waits for whichever ends first. The inverse move is held in a local
 * only, so `Stop` does not touch it.
 */
#include "Views/Common/Tweeners/RectPositionTweener.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Tasks/WhenAny.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::TransformTweens;

RectPositionTweener::RectPositionTweener() : easingCurve(Detail::LinearCurve()) {}

void RectPositionTweener::Init()
{
    _initPosition = Detail::Require(target, "target").LocalPosition();
}

void RectPositionTweener::ResetTween()
{
    Detail::Require(target, "target").SetLocalPosition(_initPosition);
}

void RectPositionTweener::Stop()
{
    _tween.Rewind(true);
    // A rewound move does not reach its end, so this releases the waiting task. The `Try` form
    // allows a repeated `Stop`.
    _released.TrySetResult();
}

Platform::Task<> RectPositionTweener::RunInternal()
{
    auto& rect = Detail::Require(target, "target");
    // The move rewound by the last Stop stays paused at its start until it is replaced here.
    _tween.Kill(false);
    // A completed source stays completed, so reusing the one from an earlier `Stop` would end the
    // new wait at once.
    _released = Platform::TaskCompletionSource<>();
    _tween = Started(
        TransformTweens::LocalMove(rect, finishPosition, tweenTime).SetEase(easingCurve).SetDelay(delay));
    return AwaitMove(_tween, _released.Task(), target);
}

Platform::Task<> RectPositionTweener::InverseInternal()
{
    auto tween =
        Started(TransformTweens::LocalMove(Detail::Require(target, "target"), _initPosition, tweenTime)
                    .SetEase(easingCurve));
    return Detail::AwaitTween(tween, target);
}

// The parameters are taken by value because the coroutine still uses them after its caller has
// returned.
Platform::Task<> RectPositionTweener::AwaitMove(Platform::Engine::Tween move, Platform::Task<> released,
                                                Platform::Engine::Ref<Platform::Engine::RectTransform> target)
{
    Platform::Task<> end = move.AwaitEnd();
    co_await Platform::WhenAny(end, released);
    // Checked after either outcome, so a destroyed target is reported as an exception even when
    // `Stop` ended the wait.
    if (!target)
        throw Platform::ObjectDisposedException(
            "The target of a tween was destroyed before the tween ended.");
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
