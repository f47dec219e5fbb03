#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Common/Tweeners/TransformData.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// Moves every child of one view onto a matching child of another. The targets are `parent`'s
// children from the last to the first; target k goes to destination k modulo their count (the
// children of `destinationsParent` from the last to the first, or that transform itself when it
// has none). With `initParent` set, each run first puts target k on start point min(k, count - 1)
// and blends from start point k modulo their count (read live), else from the placement it had.
// Target 0 starts after `initDelay`, every other after `interval` (the same for all), each over
// `tweenTime`; the run's task ends when every target's move has ended. The inverse moves and
// turns every target back to the placement recorded at the run's start, all together, no delay.
class MultiTransformTween : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> parent;
    Platform::Engine::Ref<Platform::Engine::Transform> initParent;
    Platform::Engine::Ref<Platform::Engine::Transform> destinationsParent;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingMoveCurve;
    Platform::Engine::AnimationCurve easingRotateCurve;
    float interval = 0.0f;
    float initDelay = 0.1f;

    MultiTransformTween();

    // Takes `parent`'s children as the targets and records them; nothing without `parent`.
    void Init() override;
    void ResetTween() override;

    // The targets in the given order; the destinations anew from `destinationsParent`.
    void ChangeTargets(std::vector<Platform::Engine::Ref<Platform::Engine::Transform>> targets);
    // Rebuilds the start points (when `initParent` is set, placing the targets on them) and
    // records every target's world placement.
    void RecordInitData();

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    using Transforms = std::vector<Platform::Engine::Ref<Platform::Engine::Transform>>;

    // What the running moves read: a snapshot taken at the run's start, so that the moves never
    // reach back into the component.
    struct Frame
    {
        Transforms targets;
        Transforms destinations;
        Transforms startPoints;
        std::vector<TransformData> initData;
    };

    static Transforms ChildrenLastFirstOrSelf(Platform::Engine::Transform& transform);
    static void Apply(const Frame& frame, std::size_t k, float progress);

    Transforms _targets;
    Transforms _destinations;
    Transforms _startPoints;
    std::vector<TransformData> _initData;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
