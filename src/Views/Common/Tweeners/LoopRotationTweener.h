#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/Vector3.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// An endless turn: the world rotation goes to `destinationRoatation` the fastest way and starts
// again from the start, loop after loop, so a run's task ends only when the loop is stopped. Its
// `Stop` first turns the view back to the remembered rotation, then ends the loop. The inverse
// turns back once.
class LoopRotationTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> targetTransform;
    Platform::Engine::Vector3 destinationRoatation;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingRotateCurve;

    LoopRotationTweener();

    void Init() override;
    void ResetTween() override;
    void Stop() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Engine::Vector3 _initRotation;
    Platform::Engine::Tweener<Platform::Engine::Vector3> _rotationTween;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
