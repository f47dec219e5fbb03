/*
 * Carries one purchase from the pack to the diamonds: checks, store connection, billing flow,
 * server balance, then consuming the purchase. The order matters: a purchase is consumed only once
 * the server's balance shows more diamonds than the wallet. A null response means there is no gain
 * to show, and the reason is in the log; it does not always mean that nothing was bought, as a
 * pending or unconfirmed purchase ends that way too.
 */
#include "Services/Iap/StorePurchaseService.h"

#include "Platform/Core/Exceptions.h"

namespace Drapo::ApplicationLayer::Iap
{

using Platform::Sdk::Store::BillingResponseCode;
using Platform::Sdk::Store::PurchaseState;
using Shared::Models::Balance::Currency;

StorePurchaseService::StorePurchaseService(std::shared_ptr<Platform::Sdk::Store::StoreBilling> store,
                                           std::shared_ptr<Shared::IServerBalance> balance,
                                           std::shared_ptr<Framework::Wallet::IWallet> wallet,
                                           std::shared_ptr<UserServices::IUserData> userData,
                                           std::shared_ptr<Platform::ILogger> logger)
    : _store(std::move(store)), _balance(std::move(balance)), _wallet(std::move(wallet)),
      _userData(std::move(userData)), _logger(std::move(logger))
{
}

Platform::Task<std::shared_ptr<const Bank::PurchaseResponse>> StorePurchaseService::Purchase(Bank::BankPurchaseModel pack)
{
    // The services are held by the coroutine, not through `this`.
    auto store = _store;
    // `_userData` is left out of these copies because it is read only before the first `co_await`;
    // a use after one would need a copy as well.
    auto balance = _balance;
    auto wallet = _wallet;
    auto logger = _logger;
    const std::string name = pack.ProductName.Get();
    if (!pack.Product || pack.Product->Id.IsNull() || pack.Product->Id->empty())
    {
        logger->LogWarning(LogTag, "No store product for the pack " + name + ": nothing is bought");
        co_return nullptr;
    }
    const std::string productId = pack.Product->Id;
    // Only the loaded profile counts here, whereas the pass in `IapService` also accepts the
    // cached id.
    std::optional<int> account;
    if (auto profile = _userData->Profile())
        account = profile->ProfileId();
    if (!account)
    {
        logger->LogWarning(LogTag, "The player is not known: " + productId + " is not bought");
        co_return nullptr;
    }
    // The connection may already stand from the run in `IapService`, and is then reused.
    if (!store->IsReady())
    {
        const auto connected = co_await store->StartConnection();
        if (!connected.Ok())
        {
            logger->LogWarning(LogTag, "The store is not reachable: " + connected.debugMessage);
            co_return nullptr;
        }
    }

    std::string accountId = std::to_string(*account);
    std::string asked = productId;
    const auto bought = co_await store->LaunchBillingFlow(std::move(asked), std::move(accountId));
    // Tested ahead of the general failure, so that a player who backs out leaves a plain log line
    // and no warning.
    if (bought.result.responseCode == BillingResponseCode::UserCanceled)
    {
        logger->Log(LogTag, "The purchase of " + productId + " was cancelled");
        co_return nullptr;
    }
    if (!bought.result.Ok() || !bought.purchase)
    {
        logger->LogWarning(LogTag, "The purchase of " + productId + " failed (code " +
                                       std::to_string(static_cast<int>(bought.result.responseCode)) +
                                       "): " + bought.result.debugMessage);
        co_return nullptr;
    }
    // Not consumed here: the pass in `IapService` skips it while it is pending and consumes it
    // once it is reported as purchased.
    if (bought.purchase->purchaseState == PurchaseState::Pending)
    {
        logger->Log(LogTag, "The purchase of " + productId + " is pending: it is finished once the store completes it");
        co_return nullptr;
    }

    // `from` is what the wallet on the device holds, `to` what the server reports. With 120 in the
    // wallet and 620 on the server, the response carries a change from 120 to 620.
    const int from = wallet->GetAmountOf(Currency::Diamond);
    int to = 0;
    try
    {
        const auto read = co_await balance->GetBalance();
        to = read.Diamonds;
    }
    catch (const std::exception& e)
    {
        logger->LogWarning(LogTag, "The balance after the purchase of " + productId + " is not known (" +
                                       Platform::ExceptionMessage(e) + "): it is finished at the next start");
        co_return nullptr;
    }
    // With 120 on both sides the gain is not confirmed, so the purchase is left unconsumed for the
    // pass in `IapService` to find.
    if (to <= from)
    {
        logger->LogWarning(LogTag, "The server shows no diamonds for the purchase of " + productId +
                                       ": it is finished at the next start");
        co_return nullptr;
    }

    std::string token = bought.purchase->purchaseToken;
    // A failure here does not change the result: the balance is already confirmed, so the response
    // is still returned.
    const auto consumed = co_await store->Consume(std::move(token));
    if (!consumed.Ok())
        // The diamonds are the player's already; the next start finishes the purchase.
        logger->LogWarning(LogTag, "The purchase of " + productId + " is not finished: " + consumed.debugMessage);

    auto response = std::make_shared<Bank::PurchaseResponse>();
    Shared::Models::Events::DrapoEvents events;
    // The wallet is not written here; the change travels to the caller as this single event.
    events.BalanceUpdates = std::vector<Shared::Models::Events::BalanceUpdateEvent>{{from, to, Currency::Diamond}};
    response->Events = std::move(events);
    logger->Log(LogTag, "Bought " + productId + ": diamonds " + std::to_string(from) + " -> " + std::to_string(to));
    co_return response;
}

} // namespace Drapo::ApplicationLayer::Iap
