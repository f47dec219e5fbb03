#pragma once

#include "Api/Bank/IIapService.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Api/User/IUserData.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Sdk/Store/StoreBilling.h"
#include "Services/Iap/StorePriceService.h"

#include <memory>

namespace Drapo::ApplicationLayer::Iap
{

// The store's products from the remote key "iapProducts" (an entry without id or name is left
// out with a warning). Each time the products arrive (every boot) the store is connected, asked
// for its prices (which make the price service ready) and for the player's unfinished
// purchases: each purchased one is consumed. Their diamonds are on the server already, so the
// start-up reply holds them: nothing is shown or synced. A pending one stays until it completes.
// A newer list while one connection runs is taken up when it ends. `Dispose` ends the store's
// connection and whatever runs over it. Main thread only.
class IapService final : public Bank::IIapService,
                         public Api::RemoteConfig::IRemoteConfig<Bank::IapModel>,
                         public Platform::IDisposable
{
public:
    using Interfaces = Platform::DI::Interfaces<Bank::IIapService, Api::RemoteConfig::IRemoteConfig<Bank::IapModel>,
                                                Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::Sdk::Store::StoreBilling>,
                                             std::shared_ptr<StorePriceService>,
                                             std::shared_ptr<UserServices::IUserData>, std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "IapService";

    IapService(std::shared_ptr<Platform::Sdk::Store::StoreBilling> store, std::shared_ptr<StorePriceService> prices,
               std::shared_ptr<UserServices::IUserData> userData, std::shared_ptr<Platform::ILogger> logger);

    Bank::IapModel GetAppPurchases() const override { return _model; }
    std::string RemoteConfigKey() const override { return "iapProducts"; }
    void UpdateModel(const Bank::IapModel& model) override;

    // The connection of the last `UpdateModel`, for whoever waits for it (tests); completed when
    // none runs.
    Platform::Task<> Connected() const;
    // Ends the store's connection: what runs over it ends (the container's end, a test's).
    void Dispose() override;

    struct Connection;

private:
    Bank::IapModel _model;
    std::shared_ptr<Connection> _connection;
};

} // namespace Drapo::ApplicationLayer::Iap
