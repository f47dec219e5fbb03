#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"
#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <optional>

namespace Drapo::ApplicationCore::Service::TapResearch
{

// The remote configuration's "tapResearch": the survey wall switched on, and the lowest player
// level that sees it.
struct TapResearchConfig
{
    bool IsEnabled = false;
    std::int32_t StartLevel = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("IsEnabled", &TapResearchConfig::IsEnabled),
                       Field("StartLevel", &TapResearchConfig::StartLevel)};
    }
};

// Holds the last "tapResearch" the remote configuration gave; none before the first.
class TapResearchModel final : public Api::RemoteConfig::IRemoteConfig<TapResearchConfig>
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::RemoteConfig::IRemoteConfig<TapResearchConfig>>;
    static constexpr const char* Key = "tapResearch";

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const TapResearchConfig& model) override { _remoteConfig = model; }
    const std::optional<TapResearchConfig>& RemoteConfig() const { return _remoteConfig; }

private:
    std::optional<TapResearchConfig> _remoteConfig;
};

} // namespace Drapo::ApplicationCore::Service::TapResearch
