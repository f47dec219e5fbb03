#pragma once

#include "Api/Advertising/IAdvertisingProvider.h"
#include "Api/Advertising/IAdvertisingRemoteService.h"
#include "Api/Routing/IRouter.h"
#include "Framework/Advertising/AdvertisingService/IAdvertisingService.h"
#include "Framework/Advertising/AdvertisingService/IRewardedVideo.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::Advertising
{

// The rewarded-video front of the screens, over the advertising layer's rewarded video. Every
// life-cycle event is relayed with the ads placement of the last `ShowAd`. Once one show has
// both closed and rewarded (in either order), an exchange runs detached: 1000 ms later the
// server's ad-currency balance is read into the wallet and, when it holds some, the router
// exchanges it into game currency with the analytic placement and partner active then;
// otherwise one more try follows 5000 ms later. A failed balance read ends the exchange (its
// failure goes to the unobserved-failure log); a failed router exchange is logged and, on the
// first try, tried again. Exchanges are not serialised. Disposal ends the pending exchanges and
// the handlers. Main thread only.
class IronSourceProvider final : public IAdvertisingProvider,
                                 public IAdvertisingRemoteService,
                                 public Platform::IDisposable,
                                 public std::enable_shared_from_this<IronSourceProvider>
{
public:
    using Interfaces = Platform::DI::Interfaces<IAdvertisingProvider, IAdvertisingRemoteService, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService>,
                                             std::shared_ptr<Routing::IAdvertisingRouter>,
                                             std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "IronSourceProvider";
    static constexpr const char* Key = "advertisingPlacements";
    static constexpr int DelayForExchange[2] = {1000, 5000};

    IronSourceProvider(std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> advertisingService,
                       std::shared_ptr<Routing::IAdvertisingRouter> router, std::shared_ptr<Platform::ILogger> logger);
    ~IronSourceProvider() override;

    Platform::Rx::Observable<bool> AvailabilityChanged() const override { return _availabilityChanged.AsObservable(); }
    Platform::Rx::Observable<RewardedVideoChange> RewardedVideoChanged() const override
    {
        return _rewardedVideoChanged.AsObservable();
    }
    bool CanShowAdvertising() const override;
    ::Framework::Advertising::AdvertisingService::PlacementState
    GetPlacementState(const std::string& placement) const override;
    float GetPlacementPacing(const std::string& placement) const override;
    ::Framework::Advertising::AdvertisingService::PlacementInfo
    GetPlacementInfo(const std::string& placement) const override;
    void ShowAd(const std::string& adsPlacement, const std::string& analyticPlacement,
                const std::string& partner) override;

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const AdvertisingPlacementModel& model) override;

    // Clears the show's state and starts the exchange at once.
    void RewardGot();
    void Dispose() override;

private:
    void OnRewardedVideoChanged(::Framework::Advertising::AdvertisingService::RewardedVideoEventType type);
    void OnRewardedVideoRewardGot();
    void StartExchange();
    static Platform::Task<> RunExchange(std::shared_ptr<IronSourceProvider> self, Platform::CancellationToken token);
    static Platform::Task<bool> TryExchange(std::shared_ptr<IronSourceProvider> self);

    Platform::Rx::Subject<bool> _availabilityChanged;
    Platform::Rx::Subject<RewardedVideoChange> _rewardedVideoChanged;
    std::shared_ptr<::Framework::Advertising::AdvertisingService::IRewardedVideo> _rewardedVideo;
    std::shared_ptr<::Framework::Advertising::AdvertisingService::IAdvertisingService> _advertisingService;
    std::shared_ptr<Routing::IAdvertisingRouter> _router;
    std::shared_ptr<Platform::ILogger> _logger;
    std::string _activeAdsPlacement;
    std::string _activeAnalyticPlacement;
    std::string _activePartner;
    std::map<std::string, AdvertisingPlacement> _placements;
    bool _rewardGot = false;
    ::Framework::Advertising::AdvertisingService::RewardedVideoEventType _lastRewardType =
        ::Framework::Advertising::AdvertisingService::RewardedVideoEventType::None;
    Platform::Rx::CompositeDisposable _handlers;
    // Ended at disposal: every pending exchange takes it.
    Platform::CancellationTokenSource _lifetime;
};

} // namespace Drapo::ApplicationLayer::Advertising
