#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The height of a rectangle's size delta; its width stays as it is at each run. No delay.
class RectHeightTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> target;
    float destinationHeight = 0.0f;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;

    RectHeightTweener();

    void Init() override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> HeightTo(float end);

    float _initSize = 0.0f;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
