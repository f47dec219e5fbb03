#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Common/Tweeners/TransformData.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// A move and a turn together to the world placement of `destinationTransform` (the tweener's
// own transform when none is set, which then stays the destination), after `delay`; when
// `initTransform` is set the target first snaps to the remembered start. The inverse snaps the
// target to the destination, then moves and turns it back to the remembered start without delay.
// Both tasks follow the move.
class TransformTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> targetTransform;
    Platform::Engine::Ref<Platform::Engine::Transform> initTransform;
    Platform::Engine::Ref<Platform::Engine::Transform> destinationTransform;
    float tweenTime = 0.0f;
    float delay = 0.0f;
    Platform::Engine::AnimationCurve easingMoveCurve;
    Platform::Engine::AnimationCurve easingRotateCurve;

    TransformTweener();

    void Init() override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Engine::Transform& Destination();
    Platform::Task<> MoveAndTurn(const TransformData& to, float startDelay);

    TransformData _initTransformData;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
