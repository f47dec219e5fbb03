/*
 * Turns the engine's state transitions into events by comparing each new state with the last one
 * reported.
 */
#include "Views/Common/ExtendedButtons/ExtendedEventButton.h"

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

using Platform::Engine::SelectionState;

void ExtendedEventButton::Awake()
{
    // The flag is raised after the base class has finished, so transitions made during its
    // start-up raise no events.
    ControlledButton::Awake();
    _awaken = true;
}

void ExtendedEventButton::RemoveAllEventListeners()
{
    _onDisabled.RemoveAllListeners();
    _onHighlight.RemoveAllListeners();
    _onNormal.RemoveAllListeners();
    _onPressed.RemoveAllListeners();
    _onSelected.RemoveAllListeners();
    OnClick().RemoveAllListeners();
}

void ExtendedEventButton::DoStateTransition(SelectionState state, bool instant)
{
    ControlledButton::DoStateTransition(state, instant);
    if (!_awaken || state == _cachedState)
        return;
    // Stored before the event is raised, so a listener that asks for the same state again does not
    // raise it twice. The run Highlighted, Highlighted, Pressed raises highlight once, then
    // pressed once.
    _cachedState = state;
    switch (state)
    {
    case SelectionState::Normal:
        _onNormal.Invoke();
        break;
    case SelectionState::Highlighted:
        _onHighlight.Invoke();
        break;
    case SelectionState::Pressed:
        _onPressed.Invoke();
        break;
    case SelectionState::Selected:
        _onSelected.Invoke();
        break;
    case SelectionState::Disabled:
        _onDisabled.Invoke();
        break;
    }
}

} // namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
