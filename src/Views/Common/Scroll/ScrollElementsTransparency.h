#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Rx/Disposable.h"

namespace Sources::Drapo::PresentationLayer::Views::Common
{

// Hides controls once a list has been scrolled down: below `effectFromPosition` the group fades
// out over `animationTime` and stops catching taps at once; above it, it fades back in. Each
// change starts a new fade in place of the one before.
class ScrollElementsTransparency : public Platform::Engine::Behaviour
{
public:
    float effectFromPosition = 0.0f;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> group;
    float animationTime = 0.25f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(Platform::Engine::Vector2 value);

    Platform::Engine::Tweener<float> _fade;
};

} // namespace Sources::Drapo::PresentationLayer::Views::Common
