/*
 * Declares a tweener for a rectangle's width and height together, with a start size that is either
 * measured or given.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The size delta of a rectangle. No delay.
class RectTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> target;
    Platform::Engine::Vector2 destinationSize;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;
    bool customInitSize = false;
    // Read by `Init` alone, and only when `customInitSize` is set; a later change takes effect at
    // the next `Init`.
    Platform::Engine::Vector2 initSize;

    RectTweener();

    void Init() override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> SizeTo(Platform::Engine::Vector2 end);

    // The size in use for the reset and the inverse run, kept apart from the public `initSize` so
    // that measuring does not overwrite the configured value.
    Platform::Engine::Vector2 _initSize;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
