/*
 * Declares a tweener that animates one transform's local scale along an easing curve, with the
 * forward and inverse plays supplied through the hooks of BaseTweener. The public fields are its
 * settings, while the private ones hold state of its own between calls.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Vector3.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The local scale of a transform. No delay.
class ScaleTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> target;
    // One rather than zero, so a tweener left at its defaults aims at unscaled size instead of
    // shrinking the target away.
    Platform::Engine::Vector3 destinationScale = Platform::Engine::Vector3::One();
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;
    Platform::Engine::Vector3 initScale = Platform::Engine::Vector3::One();
    bool customInitScale = false;

    ScaleTweener();

    void Init() override;
    BaseTweener& OverrideTime(float time) override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> ScaleTo(Platform::Engine::Vector3 end);

    Platform::Engine::Vector3 _initScale = Platform::Engine::Vector3::One();
    float _initTime = 0.0f;
    bool _timeOverride = false;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
