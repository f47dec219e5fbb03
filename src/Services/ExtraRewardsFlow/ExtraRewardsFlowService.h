#pragma once

#include "Api/Advertising/IAdvertisingProvider.h"
#include "Api/Rewards/IExtraRewardsFlowService.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Drapo::ApplicationLayer::ExtraRewardsFlow
{

// What is stored under "SavedExtraRewardFlow": the counters of the flows that survive a
// restart.
struct SavedExtraRewardFlow
{
    std::vector<ExtraRewardFlow> SavedFlowData;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("SavedFlowData", &SavedExtraRewardFlow::SavedFlowData)};
    }
};

// The pacing of the reward screens' optional video. The configuration's flows are keyed by
// placement ("Common" stands for a placement without one); each placement keeps its own counter,
// made at its first counted occasion. An occasion counts only while a video is available. The
// counters are read from the device when a configuration is applied (replacing those in memory)
// and written, for the flows configured with `SessionReuse` now, at a focus loss, at `SaveData`
// and at disposal. A placement with neither its own flow nor "Common" never offers the video.
// Main thread only.
class ExtraRewardsFlowService final : public Api::Rewards::IExtraRewardsFlowService, public Platform::IDisposable
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IExtraRewardsFlowService,
                                                Api::RemoteConfig::IRemoteConfig<ExtraRewardsFlowModel>,
                                                Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Advertising::IAdvertisingProvider>,
                                             std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "ExtraRewardsFlowService";
    static constexpr const char* CommonFlowKey = "Common";
    static constexpr const char* SavedDataKey = "SavedExtraRewardFlow";
    static constexpr const char* Key = "extraRewardsFlow";

    ExtraRewardsFlowService(std::shared_ptr<Advertising::IAdvertisingProvider> advertisingProvider,
                            std::shared_ptr<Platform::ILogger> logger);

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const ExtraRewardsFlowModel& model) override;
    bool CanShowAds(const std::string& placement) override;
    void SaveData() override;
    void OnFocusChanged(bool hasFocus) override;
    void Dispose() override { SaveData(); }

private:
    const ExtraRewardFlow* RemoteFlow(const std::string& placement) const;
    ExtraRewardFlow& Counter(const std::string& placement, const ExtraRewardFlow& remote);
    void LoadData();

    std::shared_ptr<Advertising::IAdvertisingProvider> _advertisingProvider;
    std::shared_ptr<Platform::ILogger> _logger;
    std::map<std::string, ExtraRewardFlow> _remoteFlows;
    // In the order they were made or read; none until a configuration is applied.
    std::optional<std::vector<ExtraRewardFlow>> _cachedFlows;
};

} // namespace Drapo::ApplicationLayer::ExtraRewardsFlow
