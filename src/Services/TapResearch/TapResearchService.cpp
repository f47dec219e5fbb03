/*
 * Turns provider statuses into two streams, readiness and dismissal. `Initialize` starts the
 * provider once configuration, settings and profile are all there; from then on `OnStatusChanged`
 * drives the state. The stored flag follows the provider whatever the player's level, and the
 * level gate is applied when the flag is read or announced. `ShowPlacement` leaves behind the name
 * that a later dismissal sends out.
 */
#include "Services/TapResearch/TapResearchService.h"

namespace Drapo::ApplicationCore::Service::TapResearch
{

using Kelbrin::Framework::Provider::TapResearch::Api::TapResearchPlacementInfo;
using Kelbrin::Framework::Provider::TapResearch::Api::TapResearchPlacementStatus;

// Null settings become default ones and a null logger the shared default, so later code uses both
// without checks.
TapResearchService::TapResearchService(
    std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::Api::ITapResearchProvider> provider,
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile, std::shared_ptr<TapResearchModel> model,
    std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings> settings,
    std::shared_ptr<Platform::ILogger> logger)
    : _provider(std::move(provider)),
      _userData(std::move(userData)),
      _userProfile(std::move(userProfile)),
      _model(std::move(model)),
      _settings(settings ? std::move(settings)
                         : std::make_shared<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings>()),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
    // Both handlers go with the service (Dispose or its destructor), so `this` is alive whenever
    // they run.
    _handlers.Add(_provider->TapResearchPlacementStatusChanged().Subscribe(
        [this](const TapResearchPlacementInfo& info) { OnStatusChanged(info); }));
    // Compares the level carried by the event, not the profile's. With a start level of 5,
    // reaching 4 tells nothing, while 5, 6 and later levels each repeat the flag.
    _handlers.Add(_userProfile->LevelChanged().Subscribe(
        [this](const ApplicationLayer::UserServices::LevelChange& change)
        {
            if (change.Level >= StartLevel())
                _readinessChanged.OnNext(_isPlacementReady);
        }));
}

TapResearchService::~TapResearchService()
{
    _handlers.Dispose();
}

void TapResearchService::Initialize()
{
    // Read at the time of the call: a configuration that arrives later does not start the provider
    // by itself.
    const auto& config = _model->RemoteConfig();
    if (!config || !config->IsEnabled)
        return;
    if (!_settings->IsConfigured())
    {
        _logger->Log(LogTag, "The survey wall is off: the build settings give no survey network key and placement");
        return;
    }
    const auto profile = _userData->Profile();
    if (!profile)
    {
        _logger->LogWarning(LogTag, "The survey wall is not started: the player's details are not loaded");
        return;
    }
    _provider->InitializeByUserId(std::to_string(profile->ProfileId()));
}

int TapResearchService::StartLevel() const
{
    const auto& config = _model->RemoteConfig();
    // Without a configuration the start level is 0, so the level gate alone holds nobody back at
    // level 0 or above.
    return config ? config->StartLevel : 0;
}

bool TapResearchService::IsAvailableOnUserLevel() const
{
    const auto profile = _userData->Profile();
    return (profile ? profile->Level : 0) >= StartLevel();
}

bool TapResearchService::IsPlacementReady() const
{
    return IsAvailableOnUserLevel() && _isPlacementReady;
}

void TapResearchService::ShowPlacement(const std::string& analyticsPlacement)
{
    // Stored before the content is shown, so that a dismissal reports this placement and not the
    // one before.
    _analyticsPlacement = analyticsPlacement;
    _provider->ShowContent(CurrentPlacementId());
}

void TapResearchService::ExchangeWithDelay()
{
    _dismissed.OnNext(_analyticsPlacement);
}

void TapResearchService::OnStatusChanged(const TapResearchPlacementInfo& info)
{
    switch (info.PlacementStatus)
    {
    case TapResearchPlacementStatus::PlacementOnContentReady:
        SetReadiness(true);
        break;
    case TapResearchPlacementStatus::PlacementContentUnavailable:
        SetReadiness(false);
        break;
    case TapResearchPlacementStatus::PlacementContentDismissed:
        ExchangeWithDelay();
        break;
    // Other statuses leave the readiness as it was.
    default:
        break;
    }
}

void TapResearchService::SetReadiness(bool ready)
{
    // Stored even below the start level, because the level handler announces this flag later.
    _isPlacementReady = ready;
    if (IsAvailableOnUserLevel())
        _readinessChanged.OnNext(ready);
}

void TapResearchService::Dispose()
{
    // Ends the input from provider and profile; the two subjects are not completed.
    _handlers.Dispose();
}

} // namespace Drapo::ApplicationCore::Service::TapResearch
