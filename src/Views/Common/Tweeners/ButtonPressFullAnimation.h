#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Views/Common/ExtendedButtons/ExtendedEventButton.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// Ties a tween group to its button's look: entering Pressed runs the group (forced), entering
// Normal or Selected plays it back (forced). Subscribed from the first frame until destroyed.
class ButtonPressFullAnimation : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<ExtendedButtons::ExtendedEventButton> button;
    Platform::Engine::Ref<TweenGroup> tweens;

protected:
    void Start() override;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
