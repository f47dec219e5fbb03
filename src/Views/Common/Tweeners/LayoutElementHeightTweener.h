/*
 * Declares a tweener that moves one height between a destination set from outside and a start
 * remembered by Init.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The preferred height of a layout element. No delay.
class LayoutElementHeightTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::LayoutElement> target;
    float destinationHeight = 0.0f;
    // Seconds for a run in either direction, whatever the distance.
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;

    LayoutElementHeightTweener();

    void Init() override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> HeightTo(float end);

    // Written by Init; the end of the inverse and the value ResetTween puts back.
    float _initSize = 0.0f;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
