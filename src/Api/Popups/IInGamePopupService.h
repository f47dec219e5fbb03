#pragma once

#include "Api/Popups/PopupButtonDTO.h"
#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Api::Popups
{

// The game's own alert and confirmation popups, one at a time: a request waits while another
// popup is open. Texts arrive localized; a caller passing a server's or a player's text escapes
// it first (the labels read rich-text tags). Main thread only.
class IInGamePopupService
{
public:
    virtual ~IInGamePopupService() = default;

    // Starts the confirmation and returns at once; a tap on a button closes the popup, then runs
    // that button's callback.
    virtual void ShowConfirm(std::string title, std::string message, PopupButtonDTO accept,
                             PopupButtonDTO cancel) = 0;
    // Starts the alert and returns at once.
    virtual void ShowAlert(std::string title, std::string message, std::string buttonTitle) = 0;
    // The same, completing when the popup is gone (never failing: errors are logged).
    virtual Platform::Task<> ShowConfirmAsync(std::string title, std::string message, PopupButtonDTO accept,
                                              PopupButtonDTO cancel) = 0;
    virtual Platform::Task<> ShowAlertAsync(std::string title, std::string message, std::string btnTitle) = 0;
};

} // namespace Drapo::Api::Popups
