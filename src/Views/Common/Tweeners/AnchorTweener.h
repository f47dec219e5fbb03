#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Common/Tweeners/BaseTweener.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// The two anchors of a rectangle, moved together in one sequence; the curve eases the sequence
// as a whole (the two inner tweens keep the library's default ease). No delay.
class AnchorTweener : public BaseTweener
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> target;
    Platform::Engine::Vector2 destinationMinAnchor;
    Platform::Engine::Vector2 destinationMaxAnchor;
    float tweenTime = 0.0f;
    Platform::Engine::AnimationCurve easingCurve;
    bool customInitSize = false;
    Platform::Engine::Vector2 initMinAnchor;
    Platform::Engine::Vector2 initMaxAnchor;

    AnchorTweener();

    void Init() override;
    void ResetTween() override;

protected:
    Platform::Task<> RunInternal() override;
    Platform::Task<> InverseInternal() override;

private:
    Platform::Task<> MoveAnchors(Platform::Engine::Vector2 min, Platform::Engine::Vector2 max);

    Platform::Engine::Vector2 _initMinAnchor;
    Platform::Engine::Vector2 _initMaxAnchor;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
