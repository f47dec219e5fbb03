#pragma once

#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Api::Popups
{

// The game's own popups. Main thread only.
class IInGamePopupService
{
public:
    virtual ~IInGamePopupService() = default;

    // Shows the in-game alert with the three texts (already localized); completes when the
    // popup is closed.
    virtual Platform::Task<> ShowAlertAsync(std::string title, std::string message,
                                            std::string buttonTitle) = 0;
};

} // namespace Drapo::Api::Popups
