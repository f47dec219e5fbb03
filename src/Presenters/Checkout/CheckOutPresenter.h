#pragma once

#include "Api/Bank/IStorePurchaseService.h"
#include "Api/Checkout/ICheckoutIAPService.h"
#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/Routing/IRouter.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Presenters/Checkout/ICheckOutView.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::CheckOut
{

// The checkout dialog's logic, made at every show and ended at every hide: the item strip of the
// shown model, the packs to offer, and the buttons, which hand the payment to the router with the
// dialog as its spinner. Main thread only.
class CheckOutPresenter final : public ::Framework::Core::Presenters::BasePresenter<ICheckOutView>
{
public:
    using Inject = Platform::DI::Constructor<
        ICheckOutView*, std::shared_ptr<::Framework::Dialogs::DialoguesSystem>,
        std::shared_ptr<ApplicationLayer::Routing::IRouter>, std::shared_ptr<::Framework::Device::IVibrationService>,
        std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter>,
        std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService>,
        std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService>,
        std::shared_ptr<ApplicationLayer::Checkout::ICheckoutIAPService>,
        std::shared_ptr<DressUpServices::IUserClothesService>, std::shared_ptr<Platform::ILogger>>;

    CheckOutPresenter(ICheckOutView* view, std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                      std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                      std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                      std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
                      std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService> storePurchase,
                      std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
                      std::shared_ptr<ApplicationLayer::Checkout::ICheckoutIAPService> checkoutIapService,
                      std::shared_ptr<DressUpServices::IUserClothesService> userClothesService,
                      std::shared_ptr<Platform::ILogger> logger);

    void OnStart() override;
    void OnDestroy() override {}

    // The strip's cells: clothes (renewed ones marked), hair, make-up, an empty cell for the keys,
    // stickers, tattoos.
    void BuildCheckoutModels(const ApplicationLayer::Checkout::CheckoutModel& target);
    std::vector<ApplicationLayer::Bank::BankPurchaseModel> GetBankPurchaseModels(int diamonds) const;

    void OnGetItClick(const ApplicationLayer::Checkout::CheckoutModel& model);
    // The bank takes the checkout's place once it has appeared (not when the presenter has ended
    // meanwhile).
    Platform::Task<> OnPowerUpsClick();
    void OpenVoting();
    // A pack of the offer: the store's purchase; once granted, the dialog closes, the rewards show,
    // and the checkout goes on with the look (exchanging first when the look needs it) while the
    // dialog is there. A presenter that ends during the purchase ends it there: nothing is asked
    // of the dialog afterwards. A model without a look fails before the store is asked.
    Platform::Task<> OnPurchaseClick(ApplicationLayer::Checkout::CheckoutModel model,
                                     ApplicationLayer::Bank::BankPurchaseModel pack);

private:
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> _checkoutRouter;
    std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService> _storePurchase;
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> _currencyViewService;
    std::shared_ptr<ApplicationLayer::Checkout::ICheckoutIAPService> _checkoutIapService;
    std::shared_ptr<DressUpServices::IUserClothesService> _userClothesService;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::PresentationLayer::CheckOut
