#pragma once

#include "Framework/Provider/TapResearch/ITapResearchProvider.h"
#include "Framework/Provider/TapResearch/TapResearchLogger.h"
#include "Framework/Provider/TapResearch/TapResearchSettings.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Sdk/TapResearch/TapResearch.h"

#include <map>
#include <memory>
#include <string>

namespace Kelbrin::Framework::Provider::TapResearch::Internal
{

// The survey SDK's wrapper. `InitializeByUserId` sets the SDK's five callbacks (each replacing
// the one before), configures the SDK with the Android key and gives it the player's id. Every
// callback first raises the status event, then: a ready placement joins the ready map (an
// identifier already there keeps its first record), an unavailable one leaves it; a reward
// collection raises one status per reward, in order. The callbacks reach the provider through a
// weak handle, so one raised after the provider has gone does nothing. Main thread only.
class TapResearchProvider final : public Api::ITapResearchProvider,
                                  public std::enable_shared_from_this<TapResearchProvider>
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::ITapResearchProvider>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<TapResearchSettings>, std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "TapResearchProvider";

    TapResearchProvider(std::shared_ptr<TapResearchSettings> settings, std::shared_ptr<Platform::ILogger> logger);

    Platform::Rx::Observable<Api::TapResearchPlacementInfo> TapResearchPlacementStatusChanged() const override
    {
        return _statusChanged.AsObservable();
    }
    void InitializeByUserId(const std::string& userId) override;
    void UpdateUserId(const std::string& userId) override;
    void ShowContent(const std::string& placementId) override;
    bool IsInited() const override { return _isInited; }

private:
    void Raise(const std::string& placementId, Api::TapResearchPlacementStatus status);
    void OnPlacementReady(const Platform::Sdk::TapResearch::TRPlacement& placement);
    void OnPlacementUnavailable(const std::string& placementId);
    void OnRewardCollection(const std::vector<Platform::Sdk::TapResearch::TRReward>& rewards);

    std::shared_ptr<TapResearchSettings> _settings;
    TapResearchLogger _logger;
    Platform::Rx::Subject<Api::TapResearchPlacementInfo> _statusChanged;
    std::map<std::string, Platform::Sdk::TapResearch::TRPlacement> _readyPlacements;
    bool _isInited = false;
};

} // namespace Kelbrin::Framework::Provider::TapResearch::Internal
