/*
 * Drives the offer wall from connection to user id to the initialized signal, and answers
 * questions about it from live state. Initialize has to come first, since its subscription carries
 * the provider's statuses forward. Availability and credit are read anew from the model, the
 * profile and the wallet on each call. The two coroutines copy what they need before they wait,
 * and placement loads share one token source that teardown cancels.
 */
#include "Services/Tapjoy/TapjoyService.h"

#include "Platform/Core/Exceptions.h"

namespace Drapo::ApplicationCore::Service::Tapjoy
{

using Kelbrin::Framework::Provider::Tapjoy::Api::TapjoyStatus;
using Shared::Models::Balance::Currency;

// A null logger or null settings are replaced by defaults; the other dependencies are used without
// a check and must be set.
TapjoyService::TapjoyService(std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::Api::ITapjoyProvider> provider,
                             std::shared_ptr<TapjoyModel> model, std::shared_ptr<Shared::IServerTapJoy> server,
                             std::shared_ptr<Platform::ILogger> logger,
                             std::shared_ptr<::Framework::Wallet::IWallet> wallet,
                             std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                             std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                             std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings> settings)
    : _provider(std::move(provider)),
      _model(std::move(model)),
      _server(std::move(server)),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared()),
      _wallet(std::move(wallet)),
      _userProfile(std::move(userProfile)),
      _userData(std::move(userData)),
      _settings(settings ? std::move(settings) : std::make_shared<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings>())
{
}

TapjoyService::~TapjoyService()
{
    _statusHandler.Dispose();
    _cancellationTokenSource.Cancel();
}

void TapjoyService::Initialize()
{
    if (!_settings->IsConfigured())
    {
        _logger->Log(LogTag, "The offer wall is off: the build settings give no offer network key and placement");
        return;
    }
    // Disposed with the service, so `this` is alive whenever it runs.
    _statusHandler.Dispose();
    _statusHandler =
        _provider->TapjoyStatusChanged().Subscribe([this](TapjoyStatus status) { OnTapjoyStatusChanged(status); });
    // Comes after the subscription, so a status raised while connecting is not missed.
    _provider->Initialize();
}

void TapjoyService::OnTapjoyStatusChanged(TapjoyStatus status)
{
    if (status == TapjoyStatus::ConnectSuccess)
    {
        const auto profile = _userData->Profile();
        // Without a profile no id is sent, so this connection does not go on to raise
        // TapjoyInitialized.
        if (!profile)
        {
            _logger->LogWarning(LogTag, "The offer wall's user is not set: the player's details are not loaded");
            return;
        }
        _provider->SetUserId(std::to_string(profile->ProfileId()));
    }
    else if (status == TapjoyStatus::SetUserIDSuccess)
        _initialized.OnNext(Platform::Unit{});
}

bool TapjoyService::IsAvailable() const
{
    // Empty until the first configuration arrives, and the wall is unavailable until then. With
    // StartLevel 5, level 5 passes and level 4 does not.
    const auto& config = _model->RemoteConfig();
    return _provider->IsAvailable() && config && config->IsEnabled && _userProfile->Level() >= config->StartLevel;
}

int TapjoyService::GetCurrency() const
{
    return _wallet->GetAmountOf(Currency::Tapjoy);
}

Platform::Task<Shared::Models::Events::DrapoEvents> TapjoyService::ExchangeCurrency()
{
    // Read before the wait, so credit that arrives meanwhile is kept: with 30 at the start and 10
    // added, 30 is spent and 10 stays. If the server call throws, nothing is spent.
    const int credit = GetCurrency();
    auto server = _server;
    auto wallet = _wallet;
    Shared::Models::Events::DrapoEvents events = co_await server->ExchangeTapJoyRewards();
    wallet->Spend(Currency::Tapjoy, credit);
    co_return events;
}

Platform::Task<bool> TapjoyService::LoadPlacement()
{
    const std::string name = PlacementName();
    // Local copies let the code after the wait log without touching the service.
    auto provider = _provider;
    auto logger = _logger;
    std::exception_ptr failure;
    try
    {
        co_return co_await provider->LoadPlacement(name, _cancellationTokenSource.Token());
    }
    catch (const Platform::OperationCanceledException&)
    {
        logger->Log(LogTag, "Placement " + name + " loading was canceled");
        co_return false;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    logger->LogException(failure);
    co_return false;
}

void TapjoyService::Dispose()
{
    _statusHandler.Dispose();
    // The source is not renewed, so a placement load begun after this gets a token that is already
    // canceled.
    _cancellationTokenSource.Cancel();
}

} // namespace Drapo::ApplicationCore::Service::Tapjoy
