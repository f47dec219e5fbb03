/*
 * Declares a component that ties a toggle to a tween group, with both references open as public
 * fields and Start as its one override.
 */
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Views/Common/ExtendedButtons/ExtendedEventToggle.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// ButtonPressFullAnimation for a toggle's looks.
class TogglePressFullAnimation : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<ExtendedButtons::ExtendedEventToggle> toggle;
    Platform::Engine::Ref<TweenGroup> tweens;

protected:
    void Start() override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
