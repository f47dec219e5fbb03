#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Popups/IInGamePopupService.h"

#include <string>

namespace Drapo::ApplicationLayer::Extensions
{

class InGamePopupExtensions
{
public:
    // Localizes the title, message and button keys, in that order, and shows the in-game alert
    // with the texts; completes when the popup is closed.
    static Platform::Task<> ShowLocalizedAlertAsync(Api::Popups::IInGamePopupService& popupService,
                                                    Api::Localization::ILocalization& localization,
                                                    const std::string& titleKey,
                                                    const std::string& messageKey, const std::string& okKey);
};

} // namespace Drapo::ApplicationLayer::Extensions
