/*
 * Moves both anchors of a rectangle together, forward to the configured destination or back to
 * remembered start values. Init fills the remembered pair that resetting and the inverse read, so
 * it has to run before either of them. Both directions share one helper, which differs only in the
 * end values it is given.
 */
#include "Views/Common/Tweeners/AnchorTweener.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

AnchorTweener::AnchorTweener() : easingCurve(Detail::LinearCurve()) {}

void AnchorTweener::Init()
{
    // With custom start values the target is not read here. Otherwise the anchors found at this
    // moment become the start values, so calling Init halfway through an animation would remember
    // a halfway position.
    if (customInitSize)
    {
        _initMinAnchor = initMinAnchor;
        _initMaxAnchor = initMaxAnchor;
        return;
    }
    RectTransform& rect = Detail::Require(target, "target");
    _initMinAnchor = rect.AnchorMin();
    _initMaxAnchor = rect.AnchorMax();
}

void AnchorTweener::ResetTween()
{
    RectTransform& rect = Detail::Require(target, "target");
    rect.SetAnchorMin(_initMinAnchor);
    rect.SetAnchorMax(_initMaxAnchor);
}

Platform::Task<> AnchorTweener::RunInternal()
{
    return MoveAnchors(destinationMinAnchor, destinationMaxAnchor);
}

Platform::Task<> AnchorTweener::InverseInternal()
{
    return MoveAnchors(_initMinAnchor, _initMaxAnchor);
}

Platform::Task<> AnchorTweener::MoveAnchors(Vector2 min, Vector2 max)
{
    RectTransform& rect = Detail::Require(target, "target");
    auto maxTween = Detail::TweenOf<Vector2>(
        rect, [](RectTransform& r) { return r.AnchorMax(); },
        [](RectTransform& r, Vector2 value) { r.SetAnchorMax(value); }, max, tweenTime);
    auto minTween = Detail::TweenOf<Vector2>(
        rect, [](RectTransform& r) { return r.AnchorMin(); },
        [](RectTransform& r, Vector2 value) { r.SetAnchorMin(value); }, min, tweenTime);
    auto sequence = Platform::Engine::Tweens::NewSequence();
    sequence.Join(maxTween).Join(minTween).SetEase(easingCurve).SetTarget(&rect);
    // Started records the sequence in the base before the wait begins, which is what lets Stop end
    // it.
    return Detail::AwaitTween(Started(sequence), target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
