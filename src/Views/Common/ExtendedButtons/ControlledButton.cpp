/*
 * Fills two lookup tables, one per direction, from a single list of states, and sends a state
 * asked for by code through the virtual `DoStateTransition`, so that what derived buttons add to a
 * transition happens as well.
 */
#include "Views/Common/ExtendedButtons/ControlledButton.h"

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

ControlledButton::ControlledButton()
{
    for (ControlledState state :
         {ControlledState::Highlighted, ControlledState::Pressed, ControlledState::Normal,
          ControlledState::Disabled, ControlledState::Selected})
    {
        _selectionStatesMap.emplace(state, Detail::ToSelectionState(state));
        _controlledStatesMap.emplace(Detail::ToSelectionState(state), state);
    }
}

void ControlledButton::ChangeState(ControlledState state)
{
    DoStateTransition(ToSelection(state), false);
}

} // namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
