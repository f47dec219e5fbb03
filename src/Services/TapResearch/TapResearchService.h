#pragma once

#include "Api/Bank/TapResearchService.h"
#include "Api/User/IUserData.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Provider/TapResearch/ITapResearchProvider.h"
#include "Framework/Provider/TapResearch/TapResearchSettings.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Subject.h"
#include "Services/TapResearch/TapResearchModel.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationCore::Service::TapResearch
{

// The game's survey wall over the survey provider, switched on by "tapResearch" and gated by the
// player's level. The provider's statuses set the readiness (any placement counts: ready sets
// it, unavailable clears it) and a dismissed survey raises `TapResearchPlacementDismissed` with
// the analytics placement of the last `ShowPlacement`. Readiness is told
// (`TapResearchPlacementReadinessChanged`) only while the player is at or above the start level,
// and told again with the stored flag when a level-up reaches it. Without the configuration, or
// with it switched off, or without the network's key and tag in the build settings, the
// provider is never started, so the wall never becomes ready. Main thread only.
class TapResearchService final : public Api::Bank::TapResearchService, public Platform::IDisposable
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Bank::TapResearchService, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::Api::ITapResearchProvider>,
        std::shared_ptr<ApplicationLayer::UserServices::IUserData>,
        std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>, std::shared_ptr<TapResearchModel>,
        std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings>,
        std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "TapResearchService";

    TapResearchService(std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::Api::ITapResearchProvider> provider,
                       std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                       std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                       std::shared_ptr<TapResearchModel> model,
                       std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings> settings,
                       std::shared_ptr<Platform::ILogger> logger);
    ~TapResearchService() override;

    Platform::Rx::Observable<bool> TapResearchPlacementReadinessChanged() const
    {
        return _readinessChanged.AsObservable();
    }
    Platform::Rx::Observable<std::string> TapResearchPlacementDismissed() const { return _dismissed.AsObservable(); }

    void Initialize() override;
    // The player's level (of the details; 0 without them) is at least the start level.
    bool IsAvailableOnUserLevel() const;
    bool IsPlacementReady() const;
    // Remembers the analytics placement, then shows the survey placement of the settings.
    void ShowPlacement(const std::string& analyticsPlacement);
    // Raises `TapResearchPlacementDismissed` with the remembered analytics placement.
    void ExchangeWithDelay();
    // The survey placement's tag.
    const std::string& CurrentPlacementId() const { return _settings->bankPlacementIdAndroid; }

    void Dispose() override;

private:
    int StartLevel() const;
    void OnStatusChanged(const Kelbrin::Framework::Provider::TapResearch::Api::TapResearchPlacementInfo& info);
    void SetReadiness(bool ready);

    std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::Api::ITapResearchProvider> _provider;
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> _userData;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<TapResearchModel> _model;
    std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings> _settings;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Rx::Subject<bool> _readinessChanged;
    Platform::Rx::Subject<std::string> _dismissed;
    bool _isPlacementReady = false;
    std::string _analyticsPlacement;
    Platform::Rx::CompositeDisposable _handlers;
};

} // namespace Drapo::ApplicationCore::Service::TapResearch
