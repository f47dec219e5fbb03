/*
 * Drives the checkout dialog in two directions: each model the view emits is turned into a strip
 * of item cells, and each button press is passed on to a service or router. Paying directly hands
 * the look to the checkout router with the dialog as progress handle. Paying through a pack first
 * waits for the store and then joins the same two router calls, in a free coroutine that does not
 * touch the presenter, because the presenter may be gone by then.
 */
#include "Presenters/Checkout/CheckOutPresenter.h"

#include "Api/Progress/ProgressHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Services/Cache/UrlPathUtils.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::CheckOut
{

using ApplicationLayer::API::UrlPathUtils;
using ApplicationLayer::Bank::BankPurchaseModel;
using ApplicationLayer::Checkout::CheckoutModel;
using ApplicationLayer::Checkout::CheckoutType;
using Shared::Models::Dressup::Bidirectional::DressupImageType;

namespace
{

// A granted pack goes on after the dialog has closed (hiding its progress closes it, which ends
// the presenter), so this holds what it needs, the dialog by a handle that reads as gone once it
// is destroyed. `purchase` is bound to the presenter: when the presenter ends first, nothing
// below runs.
Platform::Task<>
BuyPackAndContinue(Platform::Task<std::shared_ptr<const ApplicationLayer::Bank::PurchaseResponse>> purchase,
                   std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                   std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
                   ApplicationLayer::ProgressHandle dialog,
                   std::shared_ptr<const ApplicationLayer::DressUpServices::CheckoutLook> look)
{
    auto response = co_await purchase;
    // Without a response the checkout stops here: no rewards are shown, the progress is not hidden
    // from here, and the look is not paid for.
    if (!response)
        co_return;
    dialog.HideProgress();
    // The rewards are awaited before the payment goes on. `response`, `router` and `look` are held
    // by this coroutine's own frame, so they stay valid during the wait even though the presenter
    // may have ended.
    co_await router->TryShowPurchaseRewards(response);
    // A dialog destroyed meanwhile (a reboot, the quit) ends the checkout with it.
    if (!dialog)
        co_return;
    // One positive amount is enough to need an exchange: 0 diamonds for coins and 5 for tickets
    // goes to `Exchange`, while 0 and 0 goes straight to `Spend`.
    if (look->DiamondsForCoinsExchange > 0 || look->DiamondsForTicketsExchange > 0)
        checkoutRouter->Exchange(dialog, *look);
    else
        checkoutRouter->Spend(dialog, *look);
}

} // namespace

CheckOutPresenter::CheckOutPresenter(
    ICheckOutView* view, std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
    std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
    std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
    std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
    std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService> storePurchase,
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
    std::shared_ptr<ApplicationLayer::Checkout::ICheckoutIAPService> checkoutIapService,
    std::shared_ptr<DressUpServices::IUserClothesService> userClothesService, std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _dialoguesSystem(std::move(dialoguesSystem)), _router(std::move(router)),
      _vibrationService(std::move(vibrationService)), _checkoutRouter(std::move(checkoutRouter)),
      _storePurchase(std::move(storePurchase)), _currencyViewService(std::move(currencyViewService)),
      _checkoutIapService(std::move(checkoutIapService)), _userClothesService(std::move(userClothesService)),
      _logger(std::move(logger))
{
}

void CheckOutPresenter::OnStart()
{
    // The subscription belongs to the presenter, so the captured `this` is not called after the
    // presenter has ended.
    View->OnModelUpdate().Subscribe([this](const CheckoutModel& model) { BuildCheckoutModels(model); }).AddTo(*this);
}

void CheckOutPresenter::BuildCheckoutModels(const CheckoutModel& target)
{
    // A model without a look still reaches the view, as an empty list.
    std::vector<CheckoutItemModel> items;
    if (const auto& look = target.CheckoutLook)
    {
        // Null entries are skipped, so the strip may hold fewer cells than the list has entries.
        // Clothes are the only cells whose mark is computed; all others pass false.
        for (const auto& clothes : look->Items)
            if (clothes)
                items.push_back({UrlPathUtils::ClothesImageUrl(clothes->Id, DressupImageType::Icon),
                                 _userClothesService->ItemDirty(*clothes)});
        if (look->Hair)
            items.push_back({UrlPathUtils::HairImageUrl(look->Hair->Id, DressupImageType::Icon), false});
        if (look->MakeUp)
            items.push_back({UrlPathUtils::MakeUpImageUrl(look->MakeUp->Id, DressupImageType::Icon), false});
        // The amount does not matter beyond being positive: 1 or 7 tickets both add a single cell,
        // and the missing URL is what sets it apart from the item cells.
        if (look->TicketsNeeded > 0)
            items.push_back({std::nullopt, false});
        for (const auto& sticker : look->Stickers)
            if (sticker)
                items.push_back({UrlPathUtils::FormatStickerIconUrl(sticker->Id), false});
        for (const auto& tattoo : look->Tattoos)
            if (tattoo)
                items.push_back({UrlPathUtils::FormatTattooIconUrl(tattoo->Id), false});
    }
    View->ShowCheckoutItems(std::move(items));
}

std::vector<BankPurchaseModel> CheckOutPresenter::GetBankPurchaseModels(int diamonds) const
{
    return _checkoutIapService->GetIapProducts(diamonds);
}

void CheckOutPresenter::OnGetItClick(const CheckoutModel& model)
{
    _vibrationService->LightTouch();
    // The touch feedback comes even when there is no look; the router calls below dereference the
    // look and so need this check.
    if (!model.CheckoutLook)
        return;
    switch (model.CheckoutType)
    {
    case CheckoutType::Spend:
        _checkoutRouter->Spend(ApplicationLayer::ProgressHandle::Of(View), *model.CheckoutLook);
        break;
    case CheckoutType::Exchange:
        _checkoutRouter->Exchange(ApplicationLayer::ProgressHandle::Of(View), *model.CheckoutLook);
        break;
    // Any other checkout type starts no payment from this button.
    default:
        break;
    }
}

Platform::Task<> CheckOutPresenter::OnPowerUpsClick()
{
    _vibrationService->LightTouch();
    // Hiding the dialog ends this presenter, so it comes last, after the bank dialog's task has
    // completed.
    co_await Run(View->ShowBankDialog());
    View->Hide();
}

void CheckOutPresenter::OpenVoting()
{
    _dialoguesSystem->HideAll();
    _router->OpenVotingScreenFromDressup();
    _currencyViewService->StateUpdate(ApplicationLayer::CurrencyView::CurrencyViewState::Full);
}

// This is a plain function, not a coroutine: the check runs at once, and a missing look comes back
// as a failed task rather than as an exception thrown at the caller. The check also guarantees
// `BuyPackAndContinue` a look it can dereference.
Platform::Task<> CheckOutPresenter::OnPurchaseClick(CheckoutModel model, BankPurchaseModel pack)
{
    if (!model.CheckoutLook)
    {
        _logger->Log(Platform::LogType::Error, "Model.CheckoutLook is null");
        return Platform::Task<>::FromException(
            std::make_exception_ptr(Platform::ArgumentException("Model.CheckoutLook cannot be null")));
    }
    // Only the purchase is wrapped in `Run`, so the presenter's end cancels that wait but not the
    // steps after a granted pack. The router pointers are passed as shared copies for the same
    // reason.
    return BuyPackAndContinue(Run(_storePurchase->Purchase(std::move(pack))), _router, _checkoutRouter,
                              ApplicationLayer::ProgressHandle::Of(View), std::move(model.CheckoutLook));
}

} // namespace Drapo::PresentationLayer::CheckOut
