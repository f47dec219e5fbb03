#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Common/Tweeners/Lerps/LerpGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// Animates a lerp group's progress from where it stands to `targetProgress` (forward) or to the
// remembered start (inverse) at a constant speed: the whole range 0 to 1 takes `fullLerpTime`, so
// a group half-way covers the rest in half of it. The start is `customStart` when
// `useCustomStart`, else the progress found at each forward run.
class LerpTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<LerpGroup> lerpGroup;
    Platform::Engine::AnimationCurve easingCurve;
    float fullLerpTime = 0.0f;
    float targetProgress = 1.0f;
    bool useCustomStart = false;
    float customStart = 0.0f;

    LerpTweener();

    void Init() override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> ProgressTo(float end);

    float _initProgress = 0.0f;
    Platform::Engine::Tweener<float> _activeProgressTweener;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
