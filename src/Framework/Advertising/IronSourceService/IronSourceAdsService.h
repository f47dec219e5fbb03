#pragma once

#include "Api/Analytics/IAttRequest.h"
#include "Api/Bank/IAdvertisingService.h"
#include "Api/Server/IServerBalance.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/User/IUserData.h"
#include "Framework/Advertising/AdvertisingService/IAdvertisingFactory.h"
#include "Framework/Advertising/AdvertisingService/IAdvertisingService.h"
#include "Framework/Advertising/IronSourceService/IAdQualityService.h"
#include "Framework/Advertising/IronSourceService/IronSourceSettings.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::Advertising::IronSourceService
{

// The advertising layer over the ad network's SDK. `Initialize` hands the SDK the player (the
// ids, then the user segment "DaysFromRegistration"), starts it with the application key and
// then starts ad quality; the segment the network assigns is logged once per run. The factory
// (made here, owned here) holds the rewarded video: the SDK's own or, in the editor mode, the
// development double. `UpdateBalance` reads the server's balance of the ad currency into the
// wallet; the exchange into game currency is the router's. Main thread only.
class IronSourceAdsService final : public AdvertisingService::IAdvertisingService,
                                   public Drapo::ApplicationLayer::Bank::IAdvertisingService
{
public:
    using Interfaces = Platform::DI::Interfaces<AdvertisingService::IAdvertisingService,
                                                Drapo::ApplicationLayer::Bank::IAdvertisingService, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Wallet::IWallet>, std::shared_ptr<Drapo::Shared::IServerBalance>,
        std::shared_ptr<Drapo::Api::Analytics::IAttRequest>, std::shared_ptr<IAdQualityService>,
        std::shared_ptr<Core::TimeSynchronizer::ITimeSync>, std::shared_ptr<Platform::ILogger>,
        std::shared_ptr<Drapo::ApplicationLayer::UserServices::IUserData>, std::shared_ptr<IronSourceSettings>>;

    static constexpr const char* LogTag = "IronSourceAdsService";

    IronSourceAdsService(std::shared_ptr<Wallet::IWallet> wallet, std::shared_ptr<Drapo::Shared::IServerBalance> balance,
                         std::shared_ptr<Drapo::Api::Analytics::IAttRequest> attRequest,
                         std::shared_ptr<IAdQualityService> adQuality,
                         std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync,
                         std::shared_ptr<Platform::ILogger> logger,
                         std::shared_ptr<Drapo::ApplicationLayer::UserServices::IUserData> userData,
                         std::shared_ptr<IronSourceSettings> settings);
    ~IronSourceAdsService() override;

    void Initialize(const std::string& id) override;
    Platform::Task<bool> UpdateBalance() override;
    int GetCurrency() const override;
    void Pause(bool status) override;
    void Dispose() override;

protected:
    std::shared_ptr<AdvertisingService::IAdvertising> FindAdvertising(std::type_index format) override;

private:
    void SendSegment();

    std::string _appKey;
    std::unique_ptr<AdvertisingService::IAdvertisingFactory> _factory;
    std::shared_ptr<Wallet::IWallet> _wallet;
    std::shared_ptr<Drapo::Shared::IServerBalance> _balance;
    std::shared_ptr<Drapo::Api::Analytics::IAttRequest> _attRequest;
    std::shared_ptr<IAdQualityService> _adQuality;
    std::shared_ptr<Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::IUserData> _userData;
    // The segment logger's handler; it removes itself at the first answer.
    std::shared_ptr<Platform::Disposable> _segmentHandler;
    bool _disposed = false;
};

} // namespace Framework::Advertising::IronSourceService
