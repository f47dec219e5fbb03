/*
 * Packs the texts and buttons of a call into a popup DTO and hands it to the display service
 * together with the view class that shows it. The calls that return nothing start their async
 * twins and let the task go.
 */
#include "Framework/InGamePopup/InGamePopupService.h"

#include "Framework/InGamePopup/AlertView.h"
#include "Framework/InGamePopup/ConfirmView.h"

namespace Framework::InGamePopup
{

InGamePopupService::InGamePopupService(std::shared_ptr<IPopupDisplayService> popupDisplayService)
    : _popupDisplayService(std::move(popupDisplayService))
{
}

void InGamePopupService::ShowConfirm(std::string title, std::string message, PopupButtonDTO accept,
                                     PopupButtonDTO cancel)
{
    ShowConfirmAsync(std::move(title), std::move(message), std::move(accept), std::move(cancel)).Forget();
}

void InGamePopupService::ShowAlert(std::string title, std::string message, std::string buttonTitle)
{
    ShowAlertAsync(std::move(title), std::move(message), std::move(buttonTitle)).Forget();
}

Platform::Task<> InGamePopupService::ShowConfirmAsync(std::string title, std::string message,
                                                      PopupButtonDTO accept, PopupButtonDTO cancel)
{
    // The DTO holds Cancel before Accept, the reverse of the parameters here. Both have the same
    // type, so the compiler would not notice if they were swapped.
    return _popupDisplayService->ShowPopupAsync<ConfirmView, ConfirmPopupDTO>(
        ConfirmPopupDTO{std::move(title), std::move(message), std::move(cancel), std::move(accept)});
}

Platform::Task<> InGamePopupService::ShowAlertAsync(std::string title, std::string message,
                                                    std::string btnTitle)
{
    // The DTO type must be the one `AlertView` takes through its base, or the display's static
    // assert stops the build.
    return _popupDisplayService->ShowPopupAsync<AlertView, AlertPopupDTO>(
        AlertPopupDTO{std::move(title), std::move(message), std::move(btnTitle)});
}

} // namespace Framework::InGamePopup
