#pragma once

#include "Api/Bank/IPurchaseView.h"
#include "Api/Bank/IStorePurchaseService.h"
#include "Api/Checkout/ICheckoutIAPService.h"
#include "Api/DressUp/IExchangeCoefficients.h"
#include "Api/Routing/IRouter.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Shop/ShopItem.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <cstdint>
#include <memory>

namespace Drapo::PresentationLayer::ItemPurchase
{

// The single-item purchase dialog's logic. At each show it works out what the item lacks: the
// coins missing, the diamonds that buy them at the exchange rate, and the diamonds still missing
// beyond those held (the item's own diamond price included); with diamonds missing the dialog
// offers packs of at least that many diamonds, else the exchange. The player's choice runs on the
// values of the last show: with no diamonds missing, the router exchanges and buys the item, and
// nothing more; otherwise a chosen pack is bought in the store and, once granted, its rewards are
// shown, then the item is bought (exchanging first when it is priced in coins). Counts are 32-bit;
// the coin cost and the diamond sum saturate at the 32-bit range rather than wrap. Lives as long
// as its view. Main thread only.
class PurchasePresenter final : public ::Framework::Core::Presenters::BasePresenter<ApplicationLayer::Bank::IPurchaseView>
{
public:
    static constexpr const char* LogTag = "PurchasePresenter";

    using Inject = Platform::DI::Constructor<
        ApplicationLayer::Bank::IPurchaseView*, std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService>,
        std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter>, std::shared_ptr<::Framework::Wallet::IWallet>,
        std::shared_ptr<ApplicationLayer::Routing::IRouter>,
        std::shared_ptr<ApplicationLayer::DressUpServices::IExchangeCoefficients>,
        std::shared_ptr<ApplicationLayer::Checkout::ICheckoutIAPService>, std::shared_ptr<Platform::ILogger>>;

    PurchasePresenter(ApplicationLayer::Bank::IPurchaseView* view,
                      std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService> storePurchase,
                      std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
                      std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                      std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                      std::shared_ptr<ApplicationLayer::DressUpServices::IExchangeCoefficients> exchangeCoefficients,
                      std::shared_ptr<ApplicationLayer::Checkout::ICheckoutIAPService> checkoutIapService,
                      std::shared_ptr<Platform::ILogger> logger);

    void OnStart() override;
    void OnDestroy() override {}

    void OnViewShow(std::shared_ptr<const ::Framework::Shop::ShopItem> shopItem);
    Platform::Task<> OnPurchaseClick(ApplicationLayer::Bank::BankPurchaseModelWithPlace choice);

    int32_t CoinsNeeded() const { return _coinsNeeded; }
    int32_t DiamondsNeeded() const { return _diamondsNeeded; }
    int32_t ExchangeNeeded() const { return _exchangeNeeded; }

private:
    // What one choice works on, copied at the click so that a later show cannot change it.
    struct Choice
    {
        std::shared_ptr<const ::Framework::Shop::ShopItem> ShopItem;
        int32_t CoinsNeeded = 0;
        int32_t DiamondsNeeded = 0;
    };

    void CalculateNeededDiamonds();
    static Platform::Task<> BuyPack(std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService> storePurchase,
                                    std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                                    std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
                                    ApplicationLayer::Bank::BankPurchaseModel pack, Choice choice);

    std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService> _storePurchase;
    std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> _checkoutRouter;
    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<ApplicationLayer::DressUpServices::IExchangeCoefficients> _exchangeCoefficients;
    std::shared_ptr<ApplicationLayer::Checkout::ICheckoutIAPService> _checkoutIapService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<const ::Framework::Shop::ShopItem> _shopItem;
    int32_t _coinsNeeded = 0;
    int32_t _diamondsNeeded = 0;
    int32_t _exchangeNeeded = 0;
    int32_t _totalCoins = 0;
    int32_t _totalDiamonds = 0;
};

} // namespace Drapo::PresentationLayer::ItemPurchase
