/*
 * Turns one tap on the send button into either a submission or a checkout dialog. The checkout
 * service prices the look first, and its result picks the route; the dialog's model then comes
 * from that same service.
 */
#include "Presenters/DressUp/ClothesPanel/SubmitPresenter.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
{

using ApplicationLayer::Checkout::CheckoutResult;

SubmitPresenter::SubmitPresenter(ISubmitView* view, std::shared_ptr<ApplicationLayer::Routing::ISubmitRouter> submitRouter,
                                 std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
                                 std::shared_ptr<ApplicationLayer::Checkout::ICheckoutService> checkoutService,
                                 std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                                 std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents)
    : BasePresenter(view), _submitRouter(std::move(submitRouter)), _checkoutRouter(std::move(checkoutRouter)),
      _checkoutService(std::move(checkoutService)), _vibrationService(std::move(vibrationService)),
      _tutorialEvents(std::move(tutorialEvents))
{
}

void SubmitPresenter::TrySubmit()
{
    _vibrationService->LightTouch();
    const CheckoutResult result = _checkoutService->Calculate();
    // Tracked before the branch, so a tap that ends in the checkout dialog counts as well as one
    // that submits.
    _tutorialEvents->TrackTutorialLookCompletedScreenClickOk();
    switch (result)
    {
    case CheckoutResult::Success:
        // The view is wrapped as the progress target, which lets the submission drive the button's
        // spinner after this method has returned.
        _submitRouter->Submit(ApplicationLayer::ProgressHandle::Of(View));
        break;
    case CheckoutResult::HasAllCurrencies:
        _checkoutRouter->ShowCheckoutDialog(_checkoutService->SpendMessage());
        break;
    case CheckoutResult::HasEnoughDiamondsToExchange:
        _checkoutRouter->ShowCheckoutDialog(_checkoutService->ExchangeMessage());
        break;
    // Catches every result not named above, so a newly added CheckoutResult would open the
    // purchase dialog until it gets its own case.
    default:
        _checkoutRouter->ShowCheckoutDialog(_checkoutService->PurchaseMessage());
        break;
    }
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
