#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Platform/DI/Injection.h"
#include "Services/Tutorial/TutorialConfig.h"

#include <string>

namespace Drapo::ApplicationLayer::Tutorial
{

// The holder of the remote setting "tutorial"; until the remote configuration delivers one, both
// switches are off.
class TutorialModel final : public ::Drapo::Api::RemoteConfig::IRemoteConfig<TutorialConfig>
{
public:
    using Interfaces = Platform::DI::Interfaces<::Drapo::Api::RemoteConfig::IRemoteConfig<TutorialConfig>>;

    static constexpr const char* Key = "tutorial";

    std::string RemoteConfigKey() const override { return Key; }
    const TutorialConfig& RemoteConfig() const { return _remoteConfig; }
    void UpdateModel(const TutorialConfig& model) override { _remoteConfig = model; }

private:
    TutorialConfig _remoteConfig;
};

} // namespace Drapo::ApplicationLayer::Tutorial
