#pragma once

#include "Views/Popup/BlockerPopup.h"

namespace Drapo::PresentationLayer::Views::Popup
{

// The notice of a challenge that ended: a blocker in its template's colours whose back button
// closes it too.
class ChallengeOverNotificationPopup final : public BlockerPopup
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> backButton;

    Platform::Task<> Show() override;

protected:
    void ApplyScheme() override {}
};

} // namespace Drapo::PresentationLayer::Views::Popup
