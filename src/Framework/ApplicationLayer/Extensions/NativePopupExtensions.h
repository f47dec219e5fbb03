#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Popups/INativePopup.h"

#include <string>

namespace Drapo::ApplicationLayer::Extensions
{

class NativePopupExtensions
{
public:
    // Localizes the title, message and button keys, in that order, and shows the operating
    // system's dialog with the texts; completes when the player presses the button.
    static Platform::Task<> ShowLocalizedOkDialogAsync(Api::Popups::INativePopup& nativePopup,
                                                       Api::Localization::ILocalization& localization,
                                                       const std::string& titleKey,
                                                       const std::string& messageKey,
                                                       const std::string& okKey);
};

} // namespace Drapo::ApplicationLayer::Extensions
