/*
 * Asks the server for the marketplace's exchange up to three times and keeps the first reply that
 * changes a balance for the service to show.
 */
#include "Services/ZUDAMarketplace/ZUDAMarketplaceExchange.h"

#include "Platform/Tasks/Waits.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

bool ZUDAMarketplaceExchange::ChangesABalance(const Events& events)
{
    // Updates that are absent or an empty list count as no change, and so does one from 50 to 50.
    const auto& updates = events.BalanceUpdates;
    return updates.HasValue() &&
           std::any_of(updates->begin(), updates->end(), [](const auto& update) { return update.From != update.To; });
}

Platform::Task<> ZUDAMarketplaceExchange::TryExchangeWithDelayAsync()
{
    // Keeps this object alive across the waits, so it must be owned by a `shared_ptr`.
    auto self = shared_from_this();
    auto currencyService = self->_currencyService;
    // The delays add up: tries start after 0, 1000 and 6000 ms, plus the time earlier replies
    // took.
    for (const int delay : DelayForExchange)
    {
        co_await Platform::Delay(delay);
        Events events = co_await currencyService->ExchangeCurrencyAsync();
        if (ChangesABalance(events))
        {
            self->_drapoEvents = std::move(events);
            co_return;
        }
    }
}

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
