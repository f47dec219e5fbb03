#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Views/Common/Tweeners/Lerps/BaseLerpObject.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A UI element's colour between two colours, all four channels.
class ColorLerp : public BaseLerpObject
{
public:
    Platform::Engine::Color startColor;
    Platform::Engine::Color targetColor;
    Platform::Engine::Ref<Platform::Engine::Graphic> lerpObject;

    void SetProgress(float progress) override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
