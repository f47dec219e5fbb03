/*
 * Passes the bank dialog's close event on to the listeners. `InitializeAsync` fetches the dialog
 * and subscribes `OnClose` to it, and `OnAppReboot` drops both the subscription and the dialog.
 */
#include "Views/Bank/BankDialogHandler.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Bank
{

BankDialogHandler::BankDialogHandler(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                     std::vector<std::shared_ptr<Api::Bank::IBankDialogCloseListener>> closeListeners)
    : _dialoguesSystem(std::move(dialoguesSystem)), _closeListeners(std::move(closeListeners))
{
}

Platform::Task<> BankDialogHandler::InitializeAsync()
{
    auto fetched = _dialoguesSystem->Get<BankDialog>();
    Platform::Engine::Ref<BankDialog> dialog = co_await fetched;
    // The former subscription goes before the new one is made, so a repeated initialization does
    // not notify the listeners twice per close.
    _closeHook.Dispose();
    _bankDialog = dialog;
    if (auto* bank = _bankDialog.Get())
        _closeHook = bank->Close().AddListener([this] { OnClose(); });
}

void BankDialogHandler::OnClose()
{
    for (const auto& listener : _closeListeners)
        listener->BankDialogClose();
}

void BankDialogHandler::OnAppReboot()
{
    _closeHook.Dispose();
    _bankDialog = {};
}

} // namespace Drapo::PresentationLayer::Views::Bank
