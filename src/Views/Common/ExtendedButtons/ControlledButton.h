#pragma once

#include "Platform/Engine/UI/Button.h"
#include "Views/Common/ExtendedButtons/ControlledState.h"

#include <map>

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

// A button whose look can be driven from code: `ChangeState` runs the visual transition of a
// state (not instant) without changing what the button really is, so the next pointer event
// sets its look again.
class ControlledButton : public Platform::Engine::Button
{
public:
    ControlledButton();

    virtual void ChangeState(ControlledState state);

protected:
    Platform::Engine::SelectionState ToSelection(ControlledState state) const
    {
        return _selectionStatesMap.at(state);
    }
    ControlledState ToControlled(Platform::Engine::SelectionState state) const
    {
        return _controlledStatesMap.at(state);
    }

private:
    std::map<ControlledState, Platform::Engine::SelectionState> _selectionStatesMap;
    std::map<Platform::Engine::SelectionState, ControlledState> _controlledStatesMap;
};

} // namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
