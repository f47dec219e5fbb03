#include "Services/DailyBonus/DailyBonusClaimingService.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Tasks/WithCancellation.h"

#include <exception>
#include <utility>

namespace Drapo::ApplicationLayer::DailyBonus
{

DailyBonusClaimingService::DailyBonusClaimingService(
    std::shared_ptr<Api::DailyBonus::IDailyBonusService> dailyBonusService,
    std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
    std::shared_ptr<Shared::IServerDailyGifts> serverDailyGifts, std::shared_ptr<Platform::ILogger> logger)
    : _dailyBonusService(std::move(dailyBonusService)),
      _dailyBonusScheduler(std::move(dailyBonusScheduler)),
      _serverDailyGifts(std::move(serverDailyGifts)),
      _logger(std::move(logger))
{
}

DailyBonusClaimingService::~DailyBonusClaimingService()
{
    // A claim still waiting for its reply ends as cancelled and touches nothing of the service.
    auto lifetime = _lifetime;
    lifetime.Cancel();
}

Platform::Task<std::shared_ptr<const Shared::Models::Events::DrapoEvents>> DailyBonusClaimingService::Claim()
{
    const std::shared_ptr<Platform::ILogger> logger = _logger;
    const Platform::CancellationToken lifetime = _lifetime.Token();
    std::exception_ptr failure;
    try
    {
        // `this` stays valid after the await: the service's end cancels the wait, and the
        // cancelled wait leaves the coroutine before it touches the service.
        auto reply = co_await Platform::WithCancellation(_serverDailyGifts->ClaimDailyGift(), lifetime);
        _cachedResponse = std::make_shared<const Shared::Models::Events::ClaimDailyGiftResponse>(std::move(reply));
        const auto response = _cachedResponse;
        _dailyBonusScheduler->UpdateModel(response->GiftsResponses());
        _dailyBonusService->UpdateGiftModel(response->GiftsResponses());
        _onClaimComplete.OnNext(Platform::Unit{});
        // A reply without events claimed nothing the client has to apply.
        co_return std::make_shared<const Shared::Models::Events::DrapoEvents>(
            response->DrapoEvents().IsNull() ? Shared::Models::Events::DrapoEvents{} : response->DrapoEvents().Get());
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    ::Framework::Logger::LoggerExtensions::LogFailure(logger.get(), failure, "Daily bonus claim failed");
    co_return nullptr;
}

} // namespace Drapo::ApplicationLayer::DailyBonus
