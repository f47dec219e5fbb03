#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"

// A button that scrolls a list back to its top: a click tweens the scroll view's vertical
// position to 1 over one second (in-out cubic); the tween is the scroll view's and is not kept.
class TopArrowScrollView : public Platform::Engine::Behaviour
{
public:
    static constexpr float ScrollPos = 1.0f;
    static constexpr float Duration = 1.0f;

    Platform::Engine::Ref<Platform::Engine::Button> topArrow;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scrollRect;

protected:
    void Start() override;
};
