#pragma once

#include "Platform/Engine/Ref.h"
#include "Views/Common/ExtendedButtons/ControlledButton.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

// A button that passes its look on: after its own visual transition, every delegate that is
// alive and is not this button enters the same state, in list order.
class DelegationButton : public ControlledButton
{
public:
    std::vector<Platform::Engine::Ref<ControlledButton>> delegateButtons;

    void SetControlledButtons(std::vector<Platform::Engine::Ref<ControlledButton>> buttons);
    void SetControlledButtons(ControlledButton& button);

protected:
    void DoStateTransition(Platform::Engine::SelectionState state, bool instant) override;
};

} // namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
