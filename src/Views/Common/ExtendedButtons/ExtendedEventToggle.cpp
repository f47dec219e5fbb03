/*
 * Puts a filter in front of the engine's toggle transition: a state passes only when the toggle is
 * awake and the state is new, and then it is shown first and its event raised after. Pointer
 * changes and `ChangeState` both meet this filter.
 */
#include "Views/Common/ExtendedButtons/ExtendedEventToggle.h"

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

using Platform::Engine::SelectionState;

ExtendedEventToggle::ExtendedEventToggle()
{
    for (ControlledState state :
         {ControlledState::Highlighted, ControlledState::Pressed, ControlledState::Normal,
          ControlledState::Disabled, ControlledState::Selected})
    {
        _selectionStatesMap.emplace(state, Detail::ToSelectionState(state));
        _controlledStatesMap.emplace(Detail::ToSelectionState(state), state);
    }
}

void ExtendedEventToggle::Awake()
{
    Toggle::Awake();
    _awaken = true;
}

void ExtendedEventToggle::ChangeState(ControlledState state)
{
    DoStateTransition(_selectionStatesMap.at(state), false);
}

void ExtendedEventToggle::DoStateTransition(SelectionState state, bool instant)
{
    // The remembered state starts as Normal, so asking a fresh toggle for Normal does nothing,
    // while Disabled passes and a later Normal passes too.
    if (!_awaken || state == _chachedState)
        return;
    _chachedState = state;
    Toggle::DoStateTransition(state, instant);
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
