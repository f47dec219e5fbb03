#pragma once

#include "Platform/Engine/UI/UIEvent.h"
#include "Views/Common/ExtendedButtons/ControlledButton.h"

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

// A button that raises an event for each visual state it enters: after the engine's transition,
// once it is awake, a state other than the one it last reported raises that state's event
// (repeats of a state raise nothing; the first Normal after creation neither, since Normal is
// where it starts).
class ExtendedEventButton : public ControlledButton
{
public:
    Platform::Engine::UIEvent<>& OnDisabled() { return _onDisabled; }
    Platform::Engine::UIEvent<>& OnHighlight() { return _onHighlight; }
    Platform::Engine::UIEvent<>& OnNormal() { return _onNormal; }
    Platform::Engine::UIEvent<>& OnPressed() { return _onPressed; }
    Platform::Engine::UIEvent<>& OnSelected() { return _onSelected; }

    // Removes the listeners added at run time to the five events and to the click (the template's
    // stay).
    void RemoveAllEventListeners();

protected:
    void Awake() override;
    void DoStateTransition(Platform::Engine::SelectionState state, bool instant) override;

private:
    Platform::Engine::UIEvent<> _onDisabled;
    Platform::Engine::UIEvent<> _onHighlight;
    Platform::Engine::UIEvent<> _onNormal;
    Platform::Engine::UIEvent<> _onPressed;
    Platform::Engine::UIEvent<> _onSelected;
    bool _awaken = false;
    Platform::Engine::SelectionState _cachedState = Platform::Engine::SelectionState::Normal;
};

} // namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
