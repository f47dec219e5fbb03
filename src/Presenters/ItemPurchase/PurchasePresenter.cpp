/*
 * Works out what the player lacks for one shop item and turns the choice in the dialog into an
 * exchange or a pack purchase. OnViewShow must run first: it stores the item and the amounts that
 * OnPurchaseClick later copies. A pack purchase then continues in a static coroutine that works on
 * its own copies.
 */
#include "Presenters/ItemPurchase/PurchasePresenter.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace Drapo::PresentationLayer::ItemPurchase
{

using ApplicationLayer::Bank::BankPurchaseModel;
using ApplicationLayer::Bank::BankPurchaseModelWithPlace;
using Shared::Models::Balance::Currency;

namespace
{

// Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int32_t Saturated(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

PurchasePresenter::PurchasePresenter(
    ApplicationLayer::Bank::IPurchaseView* view, std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService> storePurchase,
    std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
    std::shared_ptr<::Framework::Wallet::IWallet> wallet, std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
    std::shared_ptr<ApplicationLayer::DressUpServices::IExchangeCoefficients> exchangeCoefficients,
    std::shared_ptr<ApplicationLayer::Checkout::ICheckoutIAPService> checkoutIapService,
    std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _storePurchase(std::move(storePurchase)), _checkoutRouter(std::move(checkoutRouter)),
      _wallet(std::move(wallet)), _router(std::move(router)), _exchangeCoefficients(std::move(exchangeCoefficients)),
      _checkoutIapService(std::move(checkoutIapService)), _logger(std::move(logger))
{
}

void PurchasePresenter::OnStart()
{
    // Both handles end with the presenter, which the view outlives.
    View->OnShow()
        .Subscribe([this](const std::shared_ptr<const ::Framework::Shop::ShopItem>& item) { OnViewShow(item); })
        .AddTo(*this);
    View->OnPurchase().Subscribe([this](BankPurchaseModelWithPlace choice) { return OnPurchaseClick(std::move(choice)); })
        .AddTo(*this);
}

void PurchasePresenter::OnViewShow(std::shared_ptr<const ::Framework::Shop::ShopItem> shopItem)
{
    try
    {
        _shopItem = std::move(shopItem);
        // Must come before the product request and the branch below, which both read
        // `_diamondsNeeded`.
        CalculateNeededDiamonds();
        View->UpdatePurchaseModel(_checkoutIapService->GetIapProducts(_diamondsNeeded));
        if (_diamondsNeeded >= 1)
        {
            View->SetAsPurchase();
            View->SetupPurchaseMessage(_diamondsNeeded);
        }
        else
        {
            View->SetAsExchange();
            View->SetupExchangeMessage(_coinsNeeded, _exchangeNeeded);
        }
    }
    catch (...)
    {
        // The failure is logged and passed on, so the caller still sees it.
        _logger->LogError(LogTag, "Purchase presenter view show failed");
        _logger->LogException(std::current_exception());
        throw;
    }
}

void PurchasePresenter::CalculateNeededDiamonds()
{
    const int64_t rate = _exchangeCoefficients->GetExchangeCoefficient(Currency::Diamond, Currency::Coin);
    _totalCoins = _wallet->GetAmountOf(Currency::Coin);
    _totalDiamonds = _wallet->GetAmountOf(Currency::Diamond);
    // Cleared before the null check, so a show without an item does not keep the amounts of the
    // previous one.
    _coinsNeeded = 0;
    _diamondsNeeded = 0;
    _exchangeNeeded = 0;
    if (_shopItem == nullptr)
        return;
    // Widened to 64 bits before subtracting, so the difference cannot wrap; enough coins in the
    // wallet give 0.
    if (_shopItem->Currency() == Currency::Coin)
        _coinsNeeded = Saturated(std::max<int64_t>(0, int64_t{_shopItem->Value()} - _totalCoins));
    const int64_t ownPrice = _shopItem->Currency() == Currency::Diamond ? _shopItem->Value() : 0;
    _exchangeNeeded = Saturated(int64_t{_coinsNeeded} * rate);
    // For an item of 500 coins with 300 coins and 350 diamonds held at a rate of 2: 200 coins are
    // missing, they cost 400 diamonds, and 50 diamonds are missing. With 400 or more diamonds held
    // the result is 0 and the dialog offers the exchange.
    _diamondsNeeded = Saturated(std::max<int64_t>(0, ownPrice + _exchangeNeeded - _totalDiamonds));
}

Platform::Task<> PurchasePresenter::OnPurchaseClick(BankPurchaseModelWithPlace choice)
{
    // NOTE: a choice ends after its first branch: with no diamonds missing the exchange alone buys
    // the item, and a pack must not be bought (and the item bought again) after it.
    Choice state{_shopItem, _coinsNeeded, _diamondsNeeded};
    if (state.ShopItem == nullptr)
        return Platform::Task<>::CompletedTask();
    if (state.DiamondsNeeded == 0)
    {
        _checkoutRouter->Exchange(nullptr, state.ShopItem, state.CoinsNeeded);
        return Platform::Task<>::CompletedTask();
    }
    // Diamonds are missing but no pack came with the choice, so nothing is bought.
    if (!choice.BankModel)
        return Platform::Task<>::CompletedTask();
    return BuyPack(_storePurchase, _router, _checkoutRouter, std::move(*choice.BankModel), std::move(state));
}

// Holds its own services and state: the dialog may close (ending the presenter) while the store
// or the rewards are awaited.
Platform::Task<> PurchasePresenter::BuyPack(std::shared_ptr<ApplicationLayer::Bank::IStorePurchaseService> storePurchase,
                                            std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                                            std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
                                            BankPurchaseModel pack, Choice choice)
{
    // Being static with parameters taken by value, the coroutine keeps all it needs in its own
    // frame across both awaits.
    auto purchasing = storePurchase->Purchase(std::move(pack));
    std::shared_ptr<const ApplicationLayer::Bank::PurchaseResponse> response = co_await purchasing;
    // A null response ends the choice: no rewards are shown and the item is not bought.
    if (response == nullptr)
        co_return;
    auto rewards = router->TryShowPurchaseRewards(response);
    // Waits for the rewards to finish before the item is bought, so the two steps do not overlap.
    co_await rewards;
    // A coin-priced item still needs its missing coins, so it goes through the exchange with the
    // amount fixed at the click; an item priced in diamonds is paid for directly.
    if (choice.ShopItem != nullptr && choice.ShopItem->Currency() == Currency::Coin && choice.DiamondsNeeded > 0)
        checkoutRouter->Exchange(nullptr, choice.ShopItem, choice.CoinsNeeded);
    else
        checkoutRouter->Spend(nullptr, choice.ShopItem);
}

} // namespace Drapo::PresentationLayer::ItemPurchase
