#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The local position of a rectangle: forward to `finishPosition` after `delay`, back to the
// remembered position without delay. Its `Stop` rewinds the last forward move to its beginning
// (delay included: the rectangle jumps back to where that move started) and leaves it paused
// rather than ended; the task awaiting that move ends then, so nobody waits on a paused move. The
// paused move is ended when the next forward move replaces it, or with the component.
class RectPositionTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> target;
    Platform::Engine::Vector3 finishPosition;
    float tweenTime = 0.0f;
    float delay = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;

    RectPositionTweener();

    void Init() override;
    void ResetTween() override;
    void Stop() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    static Platform::Task<> AwaitMove(Platform::Engine::Tween move, Platform::Task<> released,
                                      Platform::Engine::Ref<Platform::Engine::RectTransform> target);

    Platform::Engine::Vector3 _initPosition;
    Platform::Engine::Tweener<Platform::Engine::Vector3> _tween;
    // Ends the wait on `_tween` when it is rewound.
    Platform::TaskCompletionSource<> _released;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
