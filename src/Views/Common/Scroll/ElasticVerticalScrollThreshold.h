#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Ease.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Rx/Disposable.h"

namespace Drapo::PresentationLayer::Views::Common
{

// An elastic end stop for a vertical list: once the content has been pulled `thresholdOffset`
// units past either end, the scroll view is switched off, tweened back to that end over
// `returnDuration`, and `OnThresholdReached` is raised (right after the tween starts); when the
// tween completes, the scroll view is switched on again and its value-changed event raised with
// its position. Content as tall as the viewport never reaches the threshold.
class ElasticVerticalScrollThreshold : public Platform::Engine::Behaviour
{
public:
    static constexpr float MaxNormalizedPosition = 1.0f;
    static constexpr float MinNormalizedPosition = 0.0f;

    float returnDuration = 0.2f;
    float thresholdOffset = 100.0f;
    Platform::Engine::Ease ease = Platform::Engine::Ease::Linear;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;

    Platform::Engine::UIEvent<>& OnThresholdReached() { return _onThresholdReached; }
    bool IsScrolling() const { return isScrolling; }

    void SetDuration(float value) { returnDuration = value; }
    void SetThresholdOffset(float value) { thresholdOffset = value; }
    void SetEase(Platform::Engine::Ease value) { ease = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnValueChanged(Platform::Engine::Vector2 value);

    Platform::Engine::UIEvent<> _onThresholdReached;
    bool isScrolling = false;
    Platform::Rx::Disposable _valueChanged;
    Platform::Engine::Tweener<Platform::Engine::Vector2> _return;
};

} // namespace Drapo::PresentationLayer::Views::Common
