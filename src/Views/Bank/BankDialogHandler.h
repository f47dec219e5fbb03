#pragma once

#include "Api/Bank/IBankDialogCloseListener.h"
#include "Api/Initialization/IAsyncInitServicesCommandListener.h"
#include "Api/LifeCycle/IAppRebootListener.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Rx/Disposable.h"
#include "Views/Bank/BankDialog.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Bank
{

// Tells the bank's close listeners, in binding order, each time the bank dialog closes. It
// follows the dialog of one boot: the boot's service initialization attaches it, a reboot
// detaches it (the dialogs are made anew), the next boot attaches it to the new dialog. A
// listener that fails stops the round and the failure goes to the code that hid the bank.
// Main thread only.
class BankDialogHandler final : public ApplicationLayer::API::IAsyncInitServicesCommandListener,
                                public Api::LifeCycle::IAppRebootListener
{
public:
    using Interfaces =
        Platform::DI::Interfaces<ApplicationLayer::API::IAsyncInitServicesCommandListener, Api::LifeCycle::IAppRebootListener>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
                                             std::vector<std::shared_ptr<Api::Bank::IBankDialogCloseListener>>>;

    BankDialogHandler(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                      std::vector<std::shared_ptr<Api::Bank::IBankDialogCloseListener>> closeListeners);

    Platform::Task<> InitializeAsync() override;
    void OnAppReboot() override;

    // The dialog followed now; none before the boot's initialization and after a reboot.
    BankDialog* Dialog() const { return _bankDialog.Get(); }

private:
    void OnClose();

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::vector<std::shared_ptr<Api::Bank::IBankDialogCloseListener>> _closeListeners;
    Platform::Engine::Ref<BankDialog> _bankDialog;
    Platform::Rx::Disposable _closeHook;
};

} // namespace Drapo::PresentationLayer::Views::Bank
