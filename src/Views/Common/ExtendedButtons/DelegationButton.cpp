/*
 * Repeats this button's transitions on a replaceable list of other buttons.
 */
#include "Views/Common/ExtendedButtons/DelegationButton.h"

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

void DelegationButton::SetControlledButtons(std::vector<Platform::Engine::Ref<ControlledButton>> buttons)
{
    delegateButtons = std::move(buttons);
}

void DelegationButton::SetControlledButtons(ControlledButton& button)
{
    delegateButtons = {Platform::Engine::Ref<ControlledButton>(button)};
}

void DelegationButton::DoStateTransition(Platform::Engine::SelectionState state, bool instant)
{
    ControlledButton::DoStateTransition(state, instant);
    // Over a copy: a delegate's transition may change this list.
    const auto delegates = delegateButtons;
    for (const auto& button : delegates)
    {
        ControlledButton* alive = button.Get();
        // Passing the state to itself would enter this method again without end. The delegates'
        // transitions are not instant, even when this button's own is, because `ChangeState` takes
        // no such flag.
        if (alive != nullptr && alive != this)
            alive->ChangeState(ToControlled(state));
    }
}

} // namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
