#pragma once

#include "Api/Bank/TapjoyService.h"
#include "Api/Server/IServerTapJoy.h"
#include "Api/User/IUserData.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Provider/Tapjoy/ITapjoyProvider.h"
#include "Framework/Provider/Tapjoy/TapjoySettings.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/Unit.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Services/Tapjoy/TapjoyModel.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationCore::Service::Tapjoy
{

// The game's offer wall over the offer provider. `Initialize` (the boot's "Initializing TapJoy")
// follows the provider's statuses and connects; at the connection it gives the SDK the player's
// profile id, and at the id's success it raises `TapjoyInitialized`. Nothing is retried. The wall
// is available while the provider is, "tapjoy" switches it on and the player's level is at least
// its start level. Without the network's key and placement in the build settings the provider is
// never started. The exchange trades the whole credit on the server in one call (no retry) and
// then spends it in the wallet. Loads end with the service: disposal cancels a pending one. Main
// thread only.
class TapjoyService final : public Api::Bank::TapjoyService, public Platform::IDisposable
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::TapjoyService, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::Api::ITapjoyProvider>, std::shared_ptr<TapjoyModel>,
        std::shared_ptr<Shared::IServerTapJoy>, std::shared_ptr<Platform::ILogger>,
        std::shared_ptr<::Framework::Wallet::IWallet>, std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>,
        std::shared_ptr<ApplicationLayer::UserServices::IUserData>,
        std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings>>;

    static constexpr const char* LogTag = "TapjoyService";

    TapjoyService(std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::Api::ITapjoyProvider> provider,
                  std::shared_ptr<TapjoyModel> model, std::shared_ptr<Shared::IServerTapJoy> server,
                  std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                  std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                  std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                  std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings> settings);
    ~TapjoyService() override;

    Platform::Rx::Observable<Platform::Unit> TapjoyInitialized() const { return _initialized.AsObservable(); }

    void Initialize() override;
    bool IsAvailable() const;
    int GetCurrency() const;
    // The server's exchange of the whole credit, then the credit read before it spent locally.
    Platform::Task<Shared::Models::Events::DrapoEvents> ExchangeCurrency();
    // Opens the offer wall's placement; false when it could not (a cancellation is one
    // information line, any other failure is logged).
    Platform::Task<bool> LoadPlacement();
    // The offer wall's placement, a setting.
    const std::string& PlacementName() const { return _settings->placementName; }

    void Dispose() override;

private:
    void OnTapjoyStatusChanged(Kelbrin::Framework::Provider::Tapjoy::Api::TapjoyStatus status);

    std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::Api::ITapjoyProvider> _provider;
    std::shared_ptr<TapjoyModel> _model;
    std::shared_ptr<Shared::IServerTapJoy> _server;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> _userData;
    std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings> _settings;
    Platform::Rx::Subject<Platform::Unit> _initialized;
    Platform::Rx::Disposable _statusHandler;
    Platform::CancellationTokenSource _cancellationTokenSource;
};

} // namespace Drapo::ApplicationCore::Service::Tapjoy
