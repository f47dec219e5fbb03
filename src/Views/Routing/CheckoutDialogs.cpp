/*
 * Shows, hides and awaits the checkout dialog through the shared registry, which picks it by its
 * type. The show and the wait run in free coroutines that own their arguments, so they don't
 * depend on the CheckoutDialogs object once started. The hide passes on the registry's task
 * directly.
 */
#include "Views/Routing/CheckoutDialogs.h"

#include "Framework/Dialogs/Commands/WaitDialogCloseCommand.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialog.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Routing
{

namespace
{

using ApplicationLayer::Checkout::CheckoutModel;
using DressUp::Dialogs::Checkout::CheckoutDialog;

// The registry and the logger are held by the coroutine until the show has ended.
Platform::Task<> Show(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem, CheckoutModel model,
                      std::shared_ptr<Platform::ILogger> logger)
{
    // Carries the exception out of the handler for logging. As it is not rethrown, completion of
    // the task does not prove that the dialog was shown.
    std::exception_ptr failure;
    try
    {
        Platform::Task<> shown = dialoguesSystem->Show<CheckoutDialog>(std::move(model));
        co_await shown;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                               "Failed to show CheckoutDialog dialog");
}

// Owning the command here matters because the caller passes a temporary; it must live until the
// awaited outcome ends.
Platform::Task<> Wait(std::shared_ptr<Commands::WaitDialogCloseCommand<CheckoutDialog>> command)
{
    auto outcome = command->Execute(Platform::Unit{});
    co_await outcome;
}

} // namespace

CheckoutDialogs::CheckoutDialogs(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                 std::shared_ptr<Platform::ILogger> logger)
    : _dialoguesSystem(std::move(dialoguesSystem)), _logger(std::move(logger))
{
}

Platform::Task<> CheckoutDialogs::ShowCheckoutDialog(CheckoutModel checkoutModel)
{
    return Show(_dialoguesSystem, std::move(checkoutModel), _logger);
}

Platform::Task<> CheckoutDialogs::HideCheckoutDialog()
{
    // Nothing is caught on this path, so a failure in the hide goes to the awaiter.
    return _dialoguesSystem->Hide<CheckoutDialog>();
}

Platform::Task<> CheckoutDialogs::WaitCheckoutDialogClose()
{
    return Wait(std::make_shared<Commands::WaitDialogCloseCommand<CheckoutDialog>>(_dialoguesSystem));
}

} // namespace Drapo::PresentationLayer::Views::Routing
