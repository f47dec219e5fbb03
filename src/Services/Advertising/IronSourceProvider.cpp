/*
 * Relays rewarded-video events to the screens and turns a finished, rewarded show into a currency
 * exchange. ShowAd records the names of the show; the close and reward events then meet in two
 * fields, _lastRewardType and _rewardGot, and whichever comes second calls RewardGot. From there
 * StartExchange launches a detached coroutine that makes up to two tries through the advertising
 * service and the router. Without a rewarded video the queries return fixed defaults and no
 * handler is attached.
 */
#include "Services/Advertising/IronSourceProvider.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"

namespace Drapo::ApplicationLayer::Advertising
{

using ::Framework::Advertising::AdvertisingService::IRewardedVideo;
using ::Framework::Advertising::AdvertisingService::PlacementInfo;
using ::Framework::Advertising::AdvertisingService::PlacementState;
using ::Framework::Advertising::AdvertisingService::RewardedVideoEventType;
using ::Framework::Advertising::AdvertisingService::RewardedVideRewardInfo;

IronSourceProvider::IronSourceProvider(
    std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> advertisingService,
    std::shared_ptr<Routing::IAdvertisingRouter> router, std::shared_ptr<Platform::ILogger> logger)
    : _advertisingService(std::move(advertisingService)),
      _router(std::move(router)),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
    _rewardedVideo = _advertisingService ? _advertisingService->GetAdvertising<IRewardedVideo>() : nullptr;
    if (!_rewardedVideo)
        return;
    // The handlers are disposed with the provider (Dispose or its destructor), so `this` is alive
    // whenever they run.
    _handlers.Add(_rewardedVideo->RewardedVideoRewardGot().Subscribe([this](const RewardedVideRewardInfo&)
                                                                     { OnRewardedVideoRewardGot(); }));
    _handlers.Add(_rewardedVideo->RewardedVideoChanged().Subscribe([this](RewardedVideoEventType type)
                                                                   { OnRewardedVideoChanged(type); }));
    _handlers.Add(_rewardedVideo->AvailabilityChanged().Subscribe([this](bool available)
                                                                  { _availabilityChanged.OnNext(available); }));
}

IronSourceProvider::~IronSourceProvider()
{
    // A running exchange holds a shared pointer to the provider, so this destructor cannot run
    // while one is pending; Dispose is what cuts its delays short.
    _handlers.Dispose();
    _lifetime.Cancel();
}

bool IronSourceProvider::CanShowAdvertising() const
{
    return _rewardedVideo && _rewardedVideo->CanShow();
}

PlacementState IronSourceProvider::GetPlacementState(const std::string& placement) const
{
    return _rewardedVideo ? _rewardedVideo->GetPlacementState(placement) : PlacementState::Caped;
}

float IronSourceProvider::GetPlacementPacing(const std::string& placement) const
{
    // Looked up with find because operator[] would insert an entry; a placement missing from the
    // last model has pacing 0.
    const auto found = _placements.find(placement);
    return found == _placements.end() ? 0.0f : found->second.Pacing;
}

PlacementInfo IronSourceProvider::GetPlacementInfo(const std::string& placement) const
{
    return _rewardedVideo ? _rewardedVideo->GetPlacementInfo(placement) : PlacementInfo{};
}

void IronSourceProvider::ShowAd(const std::string& adsPlacement, const std::string& analyticPlacement,
                                const std::string& partner)
{
    // The names are stored before Show, so an event raised during that call is already relayed
    // with the new placement.
    _activeAdsPlacement = adsPlacement;
    _activeAnalyticPlacement = analyticPlacement;
    _activePartner = partner;
    if (_rewardedVideo)
        _rewardedVideo->Show(adsPlacement);
}

void IronSourceProvider::UpdateModel(const AdvertisingPlacementModel& model)
{
    // Each model replaces the previous one entirely; if two entries share a name, the later one
    // stays.
    _placements.clear();
    for (const auto& placement : model.Placements)
        _placements[placement.PlacementName] = placement;
}

void IronSourceProvider::OnRewardedVideoChanged(RewardedVideoEventType type)
{
    // Subscribers hear of the event before the state moves on, so they see Closed before the
    // exchange it may trigger is started.
    _rewardedVideoChanged.OnNext(RewardedVideoChange{type, _activeAdsPlacement});
    _lastRewardType = type;
    // Reward first, then close: the reward left _rewardGot set, and this close completes the pair.
    if (type == RewardedVideoEventType::Closed && _rewardGot)
        RewardGot();
}

void IronSourceProvider::OnRewardedVideoRewardGot()
{
    // Close first, then reward: the last event is still Closed, so the exchange starts now. After
    // any other event the reward is only remembered until the next Closed.
    if (_lastRewardType == RewardedVideoEventType::Closed)
        RewardGot();
    else
        _rewardGot = true;
}

void IronSourceProvider::RewardGot()
{
    // Both halves of the pair are reset, so neither the same close nor the same reward can count
    // towards a second exchange.
    _rewardGot = false;
    _lastRewardType = RewardedVideoEventType::None;
    StartExchange();
}

// Requires the provider to be owned by a shared_ptr, since shared_from_this throws otherwise.
void IronSourceProvider::StartExchange()
{
    // Detached: whoever started it does not wait. The run holds the provider and ends at its
    // disposal.
    RunExchange(shared_from_this(), _lifetime.Token()).Forget();
}

Platform::Task<> IronSourceProvider::RunExchange(std::shared_ptr<IronSourceProvider> self,
                                                 Platform::CancellationToken token)
{
    try
    {
        co_await Platform::Delay(DelayForExchange[0], token);
        if (co_await TryExchange(self))
            co_return;
        // This delay counts from the end of the first try, so the second begins at least 6000 ms
        // after the start (1000 + 5000).
        co_await Platform::Delay(DelayForExchange[1], token);
        co_await TryExchange(self);
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Ended with the provider (or the call was cancelled by a reboot): nothing to report.
    }
}

Platform::Task<bool> IronSourceProvider::TryExchange(std::shared_ptr<IronSourceProvider> self)
{
    // A failed balance read is not caught: it ends the whole exchange.
    if (!co_await self->_advertisingService->UpdateBalance())
        co_return false;
    std::exception_ptr failure;
    try
    {
        co_await self->_router->AdvertisingExchange(self->_activeAnalyticPlacement, self->_activePartner);
        co_return true;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Passed on so that RunExchange ends quietly; the handler below would log it as a failure
        // and allow another try.
        throw;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    const std::string reason =
        Platform::VisitException(failure, [](const std::exception& e) { return Platform::ExceptionMessage(e); });
    self->_logger->LogError(LogTag, "Failed to exchange IronSource ad: " + reason);
    // False asks for the next try; RunExchange ignores the result of the second one.
    co_return false;
}

void IronSourceProvider::Dispose()
{
    // Handlers go first, so no video event can start an exchange while the pending ones are being
    // cancelled.
    _handlers.Dispose();
    _lifetime.Cancel();
}

} // namespace Drapo::ApplicationLayer::Advertising
