#pragma once

#include "Api/Checkout/ICheckoutDialogs.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Routing
{

// The transitions' checkout dialog, over the dialog system's `CheckoutDialog`. A failing show is
// logged as "Failed to show CheckoutDialog dialog" and completes; the hide starts the dialog's
// slide out and completes at once; the wait ends when the dialog has closed (after its slide out),
// at once when it is not showing. Main thread only.
class CheckoutDialogs final : public ApplicationLayer::Checkout::ICheckoutDialogs
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Checkout::ICheckoutDialogs>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Platform::ILogger>>;

    CheckoutDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                    std::shared_ptr<Platform::ILogger> logger);

    Platform::Task<> ShowCheckoutDialog(ApplicationLayer::Checkout::CheckoutModel checkoutModel) override;
    Platform::Task<> HideCheckoutDialog() override;
    Platform::Task<> WaitCheckoutDialogClose() override;

private:
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::PresentationLayer::Views::Routing
