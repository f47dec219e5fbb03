#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/PropertyTweens.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The opacity of a canvas group: forward to `destinationFade` after `delay`, back to
// `startFade` (the template's value, not the opacity found at Init) without delay. The ease curve
// is read from `easingCurve` while a fade plays. A fade started without a task (`Start`) tells
// its end straight from its tween, so that starting one allocates nothing once warm.
class CanvasFadeTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> target;
    float startFade = 0.0f;
    float destinationFade = 1.0f;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;
    float delay = 0.0f;

    CanvasFadeTweener();

    void Init() override;
    BaseTweener& OverrideTime(float time) override;
    void ResetTween() override;
    void Start(bool forward, RunEndListener& end, std::size_t slot) override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> FadeTo(float end, float startDelay);
    // The fade to `end` after `startDelay`, kept as started.
    Platform::Engine::PropertyTween StartFade(float end, float startDelay);

    float _initFade = 0.0f;
    float _initTime = 0.0f;
    bool _timeOverride = false;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
