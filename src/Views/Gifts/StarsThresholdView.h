#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"

namespace Drapo::PresentationLayer::Views::Gifts
{

// The star threshold beside a gift: the value with one decimal ("4.5").
class StarsThresholdView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> valueLabel;

    void Show(double value);
};

} // namespace Drapo::PresentationLayer::Views::Gifts
