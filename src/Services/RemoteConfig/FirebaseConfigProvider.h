/*
 * Adapts the remote configuration to IConfigProvider, so that parsing can treat fetched and packed
 * values alike. It keeps no copy of the values: each lookup goes through to the shared remote
 * configuration.
 */
#pragma once

#include "Api/Firebase/IFirebaseRemoteConfig.h"
#include "Services/RemoteConfig/IConfigProvider.h"

#include <memory>

namespace Drapo::ApplicationLayer::RemoveConfig
{

// The activated values of the remote configuration product.
class FirebaseConfigProvider final : public IConfigProvider
{
public:
    explicit FirebaseConfigProvider(std::shared_ptr<Api::Firebase::IFirebaseRemoteConfig> remoteConfig)
        : _remoteConfig(std::move(remoteConfig))
    {
    }

    std::string GetConfigJson(const std::string& key) override { return _remoteConfig->GetStringValue(key); }

private:
    std::shared_ptr<Api::Firebase::IFirebaseRemoteConfig> _remoteConfig;
};

} // namespace Drapo::ApplicationLayer::RemoveConfig
