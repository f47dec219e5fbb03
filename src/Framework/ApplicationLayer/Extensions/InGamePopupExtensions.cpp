/*
 * Turns three localization keys into texts and hands them to the in-game popup service as an
 * alert.
 */
#include "Framework/ApplicationLayer/Extensions/InGamePopupExtensions.h"

namespace Drapo::ApplicationLayer::Extensions
{

Platform::Task<> InGamePopupExtensions::ShowLocalizedAlertAsync(
    Api::Popups::IInGamePopupService& popupService, Api::Localization::ILocalization& localization,
    const std::string& titleKey, const std::string& messageKey, const std::string& okKey)
{
    std::string title = localization.GetLocalization(titleKey);
    std::string message = localization.GetLocalization(messageKey);
    std::string ok = localization.GetLocalization(okKey);
    // Not a coroutine: the lookups are done before the caller gets the task, which is the
    // service's own.
    return popupService.ShowAlertAsync(std::move(title), std::move(message), std::move(ok));
}

} // namespace Drapo::ApplicationLayer::Extensions
