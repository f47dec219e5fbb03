/*
 * Declares the service behind the in-game alerts and confirmations. It keeps no state of its own
 * beyond the display service, which does the waiting, so a call made while another popup is up is
 * held back there.
 */
#pragma once

#include "Api/Popups/IInGamePopupService.h"
#include "Framework/InGamePopup/IPopupDisplayService.h"
#include "Framework/InGamePopup/PopupDTOs.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::InGamePopup
{

// The in-game alerts and confirmations over the popup display: an AlertView or a ConfirmView
// with the given texts, one at a time.
class InGamePopupService final : public Drapo::Api::Popups::IInGamePopupService
{
public:
    using Interfaces = Platform::DI::Interfaces<Drapo::Api::Popups::IInGamePopupService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<IPopupDisplayService>>;
    // The parameters must stay in step with `Inject`, which lists the types the container passes.
    explicit InGamePopupService(std::shared_ptr<IPopupDisplayService> popupDisplayService);

    // Returns without waiting for the popup; the choice arrives only through the buttons'
    // callbacks.
    void ShowConfirm(std::string title, std::string message, PopupButtonDTO accept,
                     PopupButtonDTO cancel) override;
    void ShowAlert(std::string title, std::string message, std::string buttonTitle) override;
    // The task ends when the popup is over and carries no result, so it doesn't tell which button
    // was tapped.
    Platform::Task<> ShowConfirmAsync(std::string title, std::string message, PopupButtonDTO accept,
                                      PopupButtonDTO cancel) override;
    Platform::Task<> ShowAlertAsync(std::string title, std::string message, std::string btnTitle) override;

private:
    std::shared_ptr<IPopupDisplayService> _popupDisplayService;
};

} // namespace Framework::InGamePopup
