#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"
#include "Platform/Text/JsonRecord.h"

#include <cstdint>
#include <optional>

namespace Drapo::ApplicationCore::Service::Tapjoy
{

// The remote configuration's "tapjoy": the offer wall switched on, and the lowest player
// level that sees it.
struct TapjoyConfig
{
    bool IsEnabled = false;
    std::int32_t StartLevel = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("IsEnabled", &TapjoyConfig::IsEnabled),
                       Field("StartLevel", &TapjoyConfig::StartLevel)};
    }
};

// Holds the last "tapjoy" the remote configuration gave; none before the first.
class TapjoyModel final : public Api::RemoteConfig::IRemoteConfig<TapjoyConfig>
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::RemoteConfig::IRemoteConfig<TapjoyConfig>>;
    static constexpr const char* Key = "tapjoy";

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const TapjoyConfig& model) override { _remoteConfig = model; }
    const std::optional<TapjoyConfig>& RemoteConfig() const { return _remoteConfig; }

private:
    std::optional<TapjoyConfig> _remoteConfig;
};

} // namespace Drapo::ApplicationCore::Service::Tapjoy
