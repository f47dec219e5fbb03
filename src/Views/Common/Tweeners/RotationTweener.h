/*
 * Declares a tweener for a single local angle in degrees, with a start angle that is either
 * measured or given.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The local rotation about the depth axis, the fastest way, with `delay` both ways.
class RotationTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> target;
    float destinationRotation = 0.0f;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;
    // Used only when `customInitRotation` is set, and copied by `Init`, so a later change waits
    // for the next `Init`.
    float initRotation = 0.0f;
    bool customInitRotation = false;
    float delay = 0.0f;

    RotationTweener();

    void Init() override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> TurnTo(float degrees);

    // The angle the reset and the inverse run go to; it is 0 until `Init` stores another.
    float _initRotation = 0.0f;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
