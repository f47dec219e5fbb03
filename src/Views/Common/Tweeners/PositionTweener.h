#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Vector3.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// A move of a transform to the world position of `destinationTransform` (as a local move in the
// target's parent space when `local`), after `delay`. The inverse first snaps the target to the
// destination, then moves it back without delay to `initTransform`'s current position, or to
// the remembered start when no `initTransform` is set.
class PositionTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> targetTransform;
    Platform::Engine::Ref<Platform::Engine::Transform> initTransform;
    Platform::Engine::Ref<Platform::Engine::Transform> destinationTransform;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingMoveCurve;
    bool local = false;
    float delay = 0.0f;

    PositionTweener();

    // Remembers the world position of `initTransform` when set, else of the target.
    void Init() override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> MoveTo(const Platform::Engine::Vector3& worldPosition, float startDelay);

    Platform::Engine::Vector3 _initPosition;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
