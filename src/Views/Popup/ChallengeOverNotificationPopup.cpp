#include "Views/Popup/ChallengeOverNotificationPopup.h"

namespace Drapo::PresentationLayer::Views::Popup
{

Platform::Task<> ChallengeOverNotificationPopup::Show()
{
    auto shown = BlockerPopup::Show();
    // Unwired with the other two when the popup hides.
    if (auto* back = backButton.Get())
        WireClose(*back);
    return shown;
}

} // namespace Drapo::PresentationLayer::Views::Popup
