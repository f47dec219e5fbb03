#pragma once

#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Views/Common/ExtendedButtons/ControlledState.h"

#include <map>

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

// A toggle that raises an event for each visual state it enters. Unlike the button, a state
// equal to the one it last entered (or any state before it is awake) runs nothing at all, not
// even the engine's visual transition.
class ExtendedEventToggle : public Platform::Engine::Toggle
{
public:
    ExtendedEventToggle();

    Platform::Engine::UIEvent<>& OnDisabled() { return _onDisabled; }
    Platform::Engine::UIEvent<>& OnHighlight() { return _onHighlight; }
    Platform::Engine::UIEvent<>& OnNormal() { return _onNormal; }
    Platform::Engine::UIEvent<>& OnPressed() { return _onPressed; }
    Platform::Engine::UIEvent<>& OnSelected() { return _onSelected; }

    // The state's transition, not instant.
    virtual void ChangeState(ControlledState state);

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
    Platform::Engine::SelectionState _chachedState = Platform::Engine::SelectionState::Normal;
    std::map<ControlledState, Platform::Engine::SelectionState> _selectionStatesMap;
    std::map<Platform::Engine::SelectionState, ControlledState> _controlledStatesMap;
};

} // namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
