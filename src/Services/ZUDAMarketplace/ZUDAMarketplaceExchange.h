#pragma once

#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceCurrencyService.h"

#include <array>
#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// The marketplace's exchange and the reward it left pending. Main thread only.
class IGCOWMarketplaceExchange
{
public:
    using Events = Shared::Models::Events::DrapoEvents;

    virtual ~IGCOWMarketplaceExchange() = default;

    // The pending reward: the events of the last exchange that changed a balance, or none.
    virtual const std::optional<Events>& DrapoEvents() const = 0;
    virtual void SetDrapoEvents(std::optional<Events> events) = 0;
    // One exchange, no retry.
    virtual Platform::Task<Events> ExchangeAsync() = 0;
    // Drops the pending reward.
    virtual void Cleanup() = 0;
    // Exchanges after each delay in turn, stopping at the first reply that changed a balance,
    // which becomes the pending reward; after the last try without a change the pending reward is
    // left as it was. A failing exchange ends it with that failure.
    virtual Platform::Task<> TryExchangeWithDelayAsync() = 0;
};

class ZUDAMarketplaceExchange final : public IGCOWMarketplaceExchange,
                                      public std::enable_shared_from_this<ZUDAMarketplaceExchange>
{
public:
    using Interfaces = Platform::DI::Interfaces<IGCOWMarketplaceExchange>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<IGCOWMarketplaceCurrencyService>>;
    // Milliseconds of scaled game time before each try.
    static constexpr std::array<int, 3> DelayForExchange{0, 1000, 5000};

    explicit ZUDAMarketplaceExchange(std::shared_ptr<IGCOWMarketplaceCurrencyService> currencyService)
        : _currencyService(std::move(currencyService))
    {
    }

    const std::optional<Events>& DrapoEvents() const override { return _drapoEvents; }
    void SetDrapoEvents(std::optional<Events> events) override { _drapoEvents = std::move(events); }
    Platform::Task<Events> ExchangeAsync() override { return _currencyService->ExchangeCurrencyAsync(); }
    void Cleanup() override { _drapoEvents.reset(); }
    Platform::Task<> TryExchangeWithDelayAsync() override;

    // Some balance update of `events` has `From` other than `To`.
    static bool ChangesABalance(const Events& events);

private:
    std::optional<Events> _drapoEvents;
    std::shared_ptr<IGCOWMarketplaceCurrencyService> _currencyService;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
