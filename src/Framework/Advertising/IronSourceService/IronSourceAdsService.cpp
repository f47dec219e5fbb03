/*
 * Joins the ad SDK's calls to the player's profile, the wallet and the server balance. Starting
 * runs in a fixed order: player ids, segment handler, player segment, SDK start, ad quality.
 * Formats are looked up through the factory made in the constructor, while the balance path is
 * separate and needs no SDK call. Disposal ends the segment handler and the factory once, whether
 * the owner or the destructor asks first.
 */
#include "Framework/Advertising/IronSourceService/IronSourceAdsService.h"

#include "Framework/Advertising/IronSourceService/IronSourceAdsFactory.h"
#include "Platform/Sdk/IronSource/IronSource.h"

namespace Framework::Advertising::IronSourceService
{

namespace Sdk = Platform::Sdk::IronSource;
using Drapo::Shared::Models::Balance::Currency;

// `settings` is read here for the key and the mode and is not kept; null settings give an empty
// key. A null logger is replaced by the default one, so later code logs without a check.
IronSourceAdsService::IronSourceAdsService(std::shared_ptr<Wallet::IWallet> wallet,
                                           std::shared_ptr<Drapo::Shared::IServerBalance> balance,
                                           std::shared_ptr<Drapo::Api::Analytics::IAttRequest> attRequest,
                                           std::shared_ptr<IAdQualityService> adQuality,
                                           std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync,
                                           std::shared_ptr<Platform::ILogger> logger,
                                           std::shared_ptr<Drapo::ApplicationLayer::UserServices::IUserData> userData,
                                           std::shared_ptr<IronSourceSettings> settings)
    : _appKey(settings ? settings->AppKey : std::string()),
      _wallet(std::move(wallet)),
      _balance(std::move(balance)),
      _attRequest(std::move(attRequest)),
      _adQuality(std::move(adQuality)),
      _timeSync(std::move(timeSync)),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared()),
      _userData(std::move(userData))
{
    // Only `Editor` selects the double: null settings and the mode `None` both pass false.
    _factory = std::make_unique<IronSourceAdsFactory>(
        _logger, settings && settings->AdsMode == IronSourceSettings::Mode::Editor);
}

IronSourceAdsService::~IronSourceAdsService()
{
    Dispose();
}

void IronSourceAdsService::Initialize(const std::string& id)
{
    // The platform is Android: no tracking consent is asked before the SDK starts.
    Sdk::IronSource::setUserId(id);
    Sdk::IronSource::setDynamicUserId(id);
    // A repeated `Initialize` adds no second handler, because `_segmentHandler` stays set even
    // after the handler has removed itself. The handle is made empty first so that the lambda can
    // refer to it before the subscription exists.
    if (!_segmentHandler)
    {
        // The handler ends itself at the first answer, so the segment is logged once per run.
        auto handle = std::make_shared<Platform::Disposable>();
        *handle = Sdk::IronSourceEvents::onSegmentReceivedEvent().Add(
            [logger = _logger, weak = std::weak_ptr<Platform::Disposable>(handle)](const std::string& segment)
            {
                // The handle owns the subscription, so a strong capture here would make a cycle
                // that keeps both alive.
                if (auto own = weak.lock())
                    own->Dispose();
                logger->Log(LogTag, "User's segment name: " + segment);
            });
        _segmentHandler = handle;
    }
    // The segment goes to the SDK before `init`, and the handler above is already in place for an
    // answer that comes during the start.
    SendSegment();
    Sdk::IronSource::init(_appKey);
    Sdk::IronSource::shouldTrackNetworkState(true);
    Sdk::IronSource::validateIntegration();
    _adQuality->Initialize(id, _appKey);
}

void IronSourceAdsService::SendSegment()
{
    int days = 0;
    // Without user data or a profile the segment is still sent, with 0 days. Both times are UTC,
    // so the device's time zone does not shift the count.
    if (auto profile = _userData ? _userData->Profile() : nullptr)
        days = (_timeSync->TimeUtcNow() - profile->RegistrationDate.UtcDateTime()).Days();
    Sdk::IronSourceSegment segment;
    segment.setCustom("DaysFromRegistration", std::to_string(days));
    Sdk::IronSource::setSegment(segment);
    for (const auto& [key, value] : segment.customs)
        _logger->Log(LogTag, "Segment " + key + ": " + value);
}

Platform::Task<bool> IronSourceAdsService::UpdateBalance()
{
    // A failed request fails this task: the exchange decides. Nothing of `this` is touched after
    // the wait.
    auto wallet = _wallet;
    auto balance = co_await _balance->GetBalance();
    // A zero balance leaves the wallet's earlier amount untouched; true means that the wallet was
    // written.
    if (balance.IronSource == 0)
        co_return false;
    wallet->Set(Currency::IronSource, balance.IronSource);
    co_return true;
}

int IronSourceAdsService::GetCurrency() const
{
    return _wallet->GetAmountOf(Currency::IronSource);
}

void IronSourceAdsService::Pause(bool status)
{
    Sdk::IronSource::onApplicationPause(status);
}

std::shared_ptr<AdvertisingService::IAdvertising> IronSourceAdsService::FindAdvertising(std::type_index format)
{
    return _factory ? _factory->TryGetAdvertising(format) : nullptr;
}

void IronSourceAdsService::Dispose()
{
    // The destructor calls this again after an explicit disposal, and the flag makes that second
    // call do nothing.
    if (_disposed)
        return;
    _disposed = true;
    if (_segmentHandler)
        _segmentHandler->Dispose();
    _segmentHandler.reset();
    if (_factory)
        _factory->Dispose();
}

} // namespace Framework::Advertising::IronSourceService
