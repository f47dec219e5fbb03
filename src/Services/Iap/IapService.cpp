/*
 * Keeps the usable store products and, when a list arrives, starts a background run over the
 * store. `UpdateModel` filters the list, stores the ids in the shared `Connection` and starts
 * `Run`, which repeats `ConnectOnce` for as long as newer lists came in meanwhile. At most one run
 * is active per service, guarded by `running`.
 */
#include "Services/Iap/IapService.h"

#include "Platform/Tasks/TaskCompletionSource.h"

#include <optional>

namespace Drapo::ApplicationLayer::Iap
{

using Platform::Sdk::Store::PurchaseState;

// Shared between the service and its run: the coroutines hold it by `shared_ptr`, so it stays
// alive across their suspensions even if the service is gone.
struct IapService::Connection
{
    std::shared_ptr<Platform::Sdk::Store::StoreBilling> store;
    std::shared_ptr<StorePriceService> prices;
    std::shared_ptr<UserServices::IUserData> userData;
    std::shared_ptr<Platform::ILogger> logger;
    std::vector<std::string> productIds;
    bool running = false;
    // Set when a list arrives during a run, asking for one more pass.
    bool again = false;
    // Present only while a run is active; completes the task that `Connected` hands out.
    std::optional<Platform::TaskCompletionSource<>> idle;
};

namespace
{

// The loaded profile comes first, the cached id second. With neither, the pass ends after the
// prices.
std::optional<int> AccountOf(const UserServices::IUserData& userData)
{
    if (auto profile = userData.Profile())
        return profile->ProfileId();
    return userData.CachedProfileId();
}

// One pass: connect, prices, then the unfinished purchases. Never throws.
Platform::Task<> ConnectOnce(std::shared_ptr<IapService::Connection> c)
{
    auto& log = *c->logger;
    const auto connected = co_await c->store->StartConnection();
    if (!connected.Ok())
    {
        log.LogWarning(IapService::LogTag, "The store is not reachable: " + connected.debugMessage);
        co_return;
    }
    // A copy, as `UpdateModel` may clear and refill `productIds` while the query is awaited.
    std::vector<std::string> ids = c->productIds;
    const auto details = co_await c->store->QueryProductDetails(std::move(ids));
    // Failed prices do not end the pass: unfinished purchases are still looked up.
    if (details.result.Ok())
        c->prices->Update(details.products);
    else
        log.LogWarning(IapService::LogTag, "The store's prices are not known: " + details.result.debugMessage);

    const auto account = AccountOf(*c->userData);
    if (!account)
        co_return;
    std::string accountId = std::to_string(*account);
    const auto unfinished = co_await c->store->QueryPurchases(std::move(accountId));
    if (!unfinished.result.Ok())
    {
        log.LogWarning(IapService::LogTag, "The unfinished purchases are not known: " + unfinished.result.debugMessage);
        co_return;
    }
    for (const auto& purchase : unfinished.purchases)
    {
        if (purchase.purchaseState != PurchaseState::Purchased)
        {
            log.Log(IapService::LogTag, "A purchase of " + purchase.productId + " is still pending");
            continue;
        }
        std::string token = purchase.purchaseToken;
        const auto consumed = co_await c->store->Consume(std::move(token));
        // A failed consume is only logged, so the remaining purchases still get their turn.
        if (consumed.Ok())
            log.Log(IapService::LogTag, "Finished an earlier purchase of " + purchase.productId);
        else
            log.LogWarning(IapService::LogTag,
                           "An earlier purchase of " + purchase.productId + " is not finished: " + consumed.debugMessage);
    }
}

Platform::Task<> Run(std::shared_ptr<IapService::Connection> c)
{
    do
    {
        // Cleared before the pass, so that a list arriving during it is not lost. Three lists
        // during one pass lead to one further pass, with the ids of the last.
        c->again = false;
        try
        {
            // An exception must not leave the loop: `running` would stay true, and later lists
            // would only set `again` with no run to notice it.
            co_await ConnectOnce(c);
        }
        catch (const std::exception& e)
        {
            c->logger->LogWarning(IapService::LogTag, std::string("The store's connection failed: ") + e.what());
        }
    } while (c->again);
    c->running = false;
    if (c->idle)
    {
        // Moved out and reset before completing, because a waiter resumed by `TrySetResult` may
        // call `UpdateModel`, which needs `running` false and puts a new source in `idle`.
        auto idle = std::move(*c->idle);
        c->idle.reset();
        idle.TrySetResult();
    }
}

} // namespace

IapService::IapService(std::shared_ptr<Platform::Sdk::Store::StoreBilling> store,
                       std::shared_ptr<StorePriceService> prices, std::shared_ptr<UserServices::IUserData> userData,
                       std::shared_ptr<Platform::ILogger> logger)
    : _connection(std::make_shared<Connection>())
{
    _connection->store = std::move(store);
    _connection->prices = std::move(prices);
    _connection->userData = std::move(userData);
    _connection->logger = std::move(logger);
}

void IapService::UpdateModel(const Bank::IapModel& model)
{
    Bank::IapModel kept;
    kept.Products.Edit();
    for (const auto& product : model.Products)
    {
        if (product.Id.IsNull() || product.Id->empty() || product.Name.IsNull() || product.Name->empty())
        {
            _connection->logger->LogWarning(LogTag, "A store product without an id or a name is left out: \"" +
                                                        product.Id.Get() + "\" / \"" + product.Name.Get() + "\"");
            continue;
        }
        kept.Products.Edit().push_back(product);
    }
    _model = std::move(kept);
    // Nothing is passed to the game events: no event takes the product list.

    _connection->productIds.clear();
    for (const auto& product : _model.Products)
        _connection->productIds.push_back(product.Id);
    if (_connection->running)
    {
        _connection->again = true;
        return;
    }
    // Both are set before `Run` is called: a run that finishes without suspending clears them
    // again, and setting them afterwards would leave the service busy for good.
    _connection->running = true;
    _connection->idle.emplace();
    Run(_connection).Forget();
}

void IapService::Dispose()
{
    // Without this, a list that arrived during the pass would make the run connect again after the
    // end.
    _connection->again = false;
    _connection->store->EndConnection();
}

Platform::Task<> IapService::Connected() const
{
    if (!_connection->idle)
        return Platform::Task<>::CompletedTask();
    return _connection->idle->Task();
}

} // namespace Drapo::ApplicationLayer::Iap
