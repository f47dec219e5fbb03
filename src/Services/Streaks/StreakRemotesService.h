#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"
#include "Platform/Text/JsonRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Streaks
{

// The remote configuration's "repairRewardConfig": entry i is how many rewards group i of the
// coming streak rewards wants.
struct StreakRewardConfig
{
    std::vector<int> RewardIntervals;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("RewardIntervals", &StreakRewardConfig::RewardIntervals)};
    }
};

// The last streak reward configuration parsed; none until the remote configuration is read.
class IStreakRemotesService
{
public:
    virtual ~IStreakRemotesService() = default;

    virtual const std::optional<StreakRewardConfig>& Config() const = 0;
};

// Main thread only.
class StreakRemotesService final : public IStreakRemotesService, public Api::RemoteConfig::IRemoteConfig<StreakRewardConfig>
{
public:
    static constexpr const char* Key = "repairRewardConfig";

    using Interfaces =
        Platform::DI::Interfaces<IStreakRemotesService, Api::RemoteConfig::IRemoteConfig<StreakRewardConfig>>;

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const StreakRewardConfig& config) override { _config = config; }
    const std::optional<StreakRewardConfig>& Config() const override { return _config; }

private:
    std::optional<StreakRewardConfig> _config;
};

} // namespace Drapo::ApplicationLayer::Streaks
