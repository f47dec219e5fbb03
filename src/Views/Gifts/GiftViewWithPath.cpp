/*
 * Adds a flight along a path to the gift view, and a swing to its slide-in. `SetPath` gives the
 * `PathLerp` its points and `Collect` drives that lerp from progress 0 to 1. `_currentTween` keeps
 * the latest flight, so both a new `Collect` and a disable can stop it; without a lerp neither
 * method has anything to move.
 */
#include "Views/Gifts/GiftViewWithPath.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Lerps/DataPathPoint.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Gifts
{

using namespace Platform::Engine;
using Common::Tweeners::TransformData;
using Common::Tweeners::Lerps::DataPathPoint;
using Common::Tweeners::Lerps::IPathPoint;
using Common::Tweeners::Lerps::PathLerp;

namespace
{

// Holds nothing of the view: the tweens end on their own, or with the view.
Platform::Task<> BothEnded(Tween first, Tween second)
{
    co_await first.AwaitEnd();
    co_await second.AwaitEnd();
}

} // namespace

void GiftViewWithPath::SetPath(const std::vector<TransformData>& points)
{
    auto* lerp = path.Get();
    if (lerp == nullptr)
        return;
    std::vector<std::shared_ptr<IPathPoint>> pathPoints;
    pathPoints.reserve(points.size());
    for (const auto& point : points)
        pathPoints.push_back(std::make_shared<DataPathPoint>(point));
    lerp->GetPath().SetPoints(std::move(pathPoints));
}

Tween GiftViewWithPath::Collect(float delay)
{
    _currentTween.Kill(false);
    auto* lerp = path.Get();
    if (lerp == nullptr)
        return {};
    // The setter holds a `Ref` instead of the raw pointer, so a tick that comes after the lerp is
    // destroyed does nothing.
    Ref<PathLerp> flying(lerp);
    auto tween = Tweens::To<float>([] { return 0.0f; },
                                   [flying](float progress)
                                   {
                                       if (flying)
                                           flying->SetProgress(progress);
                                   },
                                   1.0f, collectionTime)
                     .SetDelay(delay)
                     .SetTarget(lerp);
    if (easing.Empty())
        tween.SetEase(Ease::Linear);
    else
        tween.SetEase(easing);
    _currentTween = tween;
    return _currentTween;
}

Platform::Task<> GiftViewWithPath::Animate(int xDirection)
{
    Tween slide = SlideIn(xDirection);
    Tween turn;
    if (animateRotation)
    {
        // With side 1 the view is set to -15 degrees at once and turns to 15 during the slide;
        // with side 0 it stays level.
        const float side = static_cast<float>(CurrentViewModel().GiftRotationSide);
        Transform& transform = GetTransform();
        transform.SetLocalEulerAngles({0.0f, 0.0f, side * -Angle});
        turn = TransformTweens::LocalRotate(transform, {0.0f, 0.0f, side * Angle}, SlideSeconds);
    }
    return BothEnded(slide, turn);
}

void GiftViewWithPath::OnDisable()
{
    GiftView::OnDisable();
    // The flight's target is the lerp, not the transform that the base class kills tweens by, so
    // it has to be ended through its own handle.
    _currentTween.Kill(false);
}

} // namespace Drapo::PresentationLayer::Views::Gifts
