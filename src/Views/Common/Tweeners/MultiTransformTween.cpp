/*
 * Moves a list of transforms onto a list of destinations, each with its own progress from 0 to 1.
 * `ChangeTargets` fills both lists and `RecordInitData` then places the targets and records where
 * they stand, so the order of these two matters. A run records again, copies all lists into a
 * shared frame and lets `Apply` compute each placement from that frame. The reset and the inverse
 * run work from the recorded placements instead.
 */
#include "Views/Common/Tweeners/MultiTransformTween.h"

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::Quaternion;
using Platform::Engine::Ref;
using Platform::Engine::Transform;
using Platform::Engine::TransformTweens;
using Platform::Engine::Tweens;
using Platform::Engine::Vector3;

MultiTransformTween::MultiTransformTween()
    : easingMoveCurve(Detail::LinearCurve()), easingRotateCurve(Detail::LinearCurve())
{
}

MultiTransformTween::Transforms MultiTransformTween::ChildrenLastFirstOrSelf(Transform& transform)
{
    // The result holds at least one entry, which lets callers take a modulo by its size or
    // subtract one from it.
    Transforms found;
    if (transform.ChildCount() == 0)
    {
        found.emplace_back(transform);
        return found;
    }
    // The index is tested before it is decremented, so the unsigned counter never wraps inside the
    // body: 3 children are visited as 2, 1, 0.
    for (std::size_t i = transform.ChildCount(); i-- > 0;)
        found.emplace_back(transform.GetChild(i));
    return found;
}

void MultiTransformTween::Init()
{
    Transform* from = parent.Get();
    if (from == nullptr)
        return;
    // A `parent` without children gives an empty list here, not itself, and a run then has no
    // steps to play.
    Transforms targets;
    for (std::size_t i = from->ChildCount(); i-- > 0;)
        targets.emplace_back(from->GetChild(i));
    ChangeTargets(std::move(targets));
    RecordInitData();
}

void MultiTransformTween::ChangeTargets(Transforms targets)
{
    _targets = std::move(targets);
    _destinations = ChildrenLastFirstOrSelf(Detail::Require(destinationsParent, "destinationsParent"));
}

void MultiTransformTween::RecordInitData()
{
    _initData.clear();
    if (Transform* starts = initParent.Get())
    {
        _startPoints = ChildrenLastFirstOrSelf(*starts);
        // Targets beyond the last start point share it: with 2 start points, targets 0 to 3 are
        // placed on points 0, 1, 1, 1.
        for (std::size_t k = 0; k < _targets.size(); ++k)
        {
            const Transform& start =
                Detail::Require(_startPoints[std::min(k, _startPoints.size() - 1)], "initParent");
            Transform& target = Detail::Require(_targets[k], "parent");
            target.SetPosition(start.Position());
            target.SetRotation(start.Rotation());
        }
    }
    // Recording comes after the placing above, so with `initParent` set the records hold the start
    // placements, not where the targets stood before.
    for (const auto& target : _targets)
        _initData.emplace_back(Detail::Require(target, "parent"));
}

void MultiTransformTween::ResetTween()
{
    // Bounded by both sizes because `ChangeTargets` can replace the targets without a new
    // recording, which leaves the two lists with different lengths.
    for (std::size_t k = 0; k < _targets.size() && k < _initData.size(); ++k)
        _initData[k].ApplyToTransform(Detail::Require(_targets[k], "parent"));
}

void MultiTransformTween::Apply(const Frame& frame, std::size_t k, float progress)
{
    // An easing curve that leaves the range 0 to 1 cannot carry the target past either end.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    Transform& target = Detail::Alive(frame.targets[k]);
    const Transform& destination = Detail::Alive(frame.destinations[k % frame.destinations.size()]);
    if (!frame.startPoints.empty())
    {
        const Transform& start = Detail::Alive(frame.startPoints[k % frame.startPoints.size()]);
        const Vector3 from = start.Position();
        target.SetPosition(from + (destination.Position() - from) * p);
        target.SetRotation(Detail::NormalizedBlend(start.Rotation(), destination.Rotation(), p));
        return;
    }
    const TransformData& from = frame.initData[k];
    target.SetPosition(from.position + (destination.Position() - from.position) * p);
    // Each Euler angle is blended as a plain number: from 350 to 10 degrees, half progress gives
    // 350 + (10 - 350) * 0.5 = 180. The branch above blends quaternions instead.
    const Vector3 to = destination.Rotation().EulerAngles();
    target.SetRotation(Quaternion::Euler(from.rotation + (to - from.rotation) * p));
}

Platform::Task<> MultiTransformTween::RunInternal()
{
    RecordInitData();
    // The list stays empty until `ChangeTargets` has succeeded, and `Apply` would take a modulo by
    // zero with it.
    if (_destinations.empty())
        throw Platform::NullReferenceException(
            "The reference 'destinationsParent' is not set or was destroyed.");
    auto frame = std::make_shared<Frame>(Frame{_targets, _destinations, _startPoints, _initData});
    auto sequence = Tweens::NewSequence();
    for (std::size_t k = 0; k < frame->targets.size(); ++k)
    {
        // Getter and setter of one step share this value on the heap, since both lambdas outlive
        // the loop iteration. Every step has its own, so the targets progress independently.
        auto progress = std::make_shared<float>(0.0f);
        auto step = Tweens::To<float>([progress] { return *progress; },
                                      [frame, progress, k](float value)
                                      {
                                          *progress = value;
                                          Apply(*frame, k, value);
                                      },
                                      1.0f, tweenTime)
                        .From(0.0f)
                        .SetEase(easingMoveCurve)
                        .SetDelay(k == 0 ? initDelay : interval);
        sequence.Join(step);
    }
    sequence.SetTarget(this);
    return Detail::AwaitTween(Started(sequence), Ref<Transform>(GetTransform()));
}

Platform::Task<> MultiTransformTween::InverseInternal()
{
    auto sequence = Tweens::NewSequence();
    for (std::size_t k = 0; k < _targets.size() && k < _initData.size(); ++k)
    {
        Transform& target = Detail::Require(_targets[k], "parent");
        // Position and rotation are separate tweens here, each with its own curve, whereas the
        // forward run drives both from one progress eased by `easingMoveCurve`.
        sequence.Join(
            TransformTweens::Move(target, _initData[k].position, tweenTime).SetEase(easingMoveCurve));
        sequence.Join(
            TransformTweens::Rotate(target, _initData[k].rotation, tweenTime).SetEase(easingRotateCurve));
    }
    sequence.SetTarget(this);
    return Detail::AwaitTween(Started(sequence), Ref<Transform>(GetTransform()));
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
