/*
 * Runs a purchase in two stages. `TryBuy` does the checks that need no waiting: it finds a
 * processor and tests the wallet, and answers with a finished task when either fails. Only then
 * does it start the coroutine `Buy`, which waits for the processor and charges the wallet.
 * `Register` fills the list that `TryBuy` searches.
 */
#include "Framework/Shop/RemoteShop.h"

#include "Platform/Core/Assert.h"
#include "Platform/Core/Exceptions.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Framework::Shop
{

namespace
{

// Holds what it uses, so that a purchase outlives nothing it needs.
Platform::Task<bool> Buy(std::shared_ptr<Wallet::IWallet> wallet, std::shared_ptr<IShopItemProcessor> processor,
                         std::shared_ptr<const ShopItem> item)
{
    // A failure thrown here leaves the coroutine through its task, so the lines that charge the
    // wallet are not reached.
    const bool bought = co_await processor->ProcessAsync(item);
    if (!bought)
        co_return false;
    wallet->Spend(item->Currency(), item->Value());
    processor->OnSuccess(item);
    co_return true;
}

} // namespace

RemoteShop::RemoteShop(std::shared_ptr<Wallet::IWallet> wallet, std::shared_ptr<Platform::ILogger> logger)
    : _wallet(std::move(wallet)), _logger(std::move(logger))
{
}

Platform::Task<bool> RemoteShop::TryBuy(std::shared_ptr<const ShopItem> item)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!item)
        return Platform::Task<bool>::FromException(
            std::make_exception_ptr(Platform::ArgumentNullException("Value cannot be null. (Parameter 'item')")));
    // Order matters: with processors for a base item type and its subclass both registered, the
    // earlier one takes a subclass item.
    auto processor = std::find_if(processors.begin(), processors.end(),
                                  [&item](const auto& candidate) { return candidate->CanProcess(*item); });
    if (processor == processors.end())
    {
        _logger->Log("Can not find shop item processor for item " + item->TypeName() + ", ignoring");
        return Platform::Task<bool>::FromResult(false);
    }
    if (!_wallet->CanSpend(item->Currency(), item->Value()))
    {
        (*processor)->OnOutOfCurrency(item);
        return Platform::Task<bool>::FromResult(false);
    }
    // The processor's pointer is copied out of the list, so a `Register` call during the wait
    // cannot disturb this purchase.
    return Buy(_wallet, *processor, std::move(item));
}

// Registering at every boot must not grow the list: one processor per concrete type, the first
// registered keeps winning.
void RemoteShop::Register(std::shared_ptr<IShopItemProcessor> processor)
{
    if (!processor)
        return;
    // Dereferencing yields the object's dynamic type, not the interface's; it also requires the
    // null test above.
    const auto& type = typeid(*processor);
    if (std::any_of(processors.begin(), processors.end(),
                    [&type](const auto& registered) { return typeid(*registered) == type; }))
        return;
    processors.push_back(std::move(processor));
}

} // namespace Framework::Shop
