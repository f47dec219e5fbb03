/*
 * Turns three localization keys into texts and shows them in a native dialog.
 */
#include "Framework/ApplicationLayer/Extensions/NativePopupExtensions.h"

namespace Drapo::ApplicationLayer::Extensions
{

Platform::Task<> NativePopupExtensions::ShowLocalizedOkDialogAsync(
    Api::Popups::INativePopup& nativePopup, Api::Localization::ILocalization& localization,
    const std::string& titleKey, const std::string& messageKey, const std::string& okKey)
{
    std::string title = localization.GetLocalization(titleKey);
    std::string message = localization.GetLocalization(messageKey);
    std::string ok = localization.GetLocalization(okKey);
    // As this is no coroutine, an exception from a lookup leaves the call directly instead of
    // through the returned task.
    return nativePopup.ShowOkDialogAsync(std::move(title), std::move(message), std::move(ok));
}

} // namespace Drapo::ApplicationLayer::Extensions
