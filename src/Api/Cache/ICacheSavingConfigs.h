#pragma once

#include "Api/Cache/CacheSavingModel.h"
#include "Api/RemoteConfig/IRemoteConfig.h"

#include <optional>

namespace Drapo::ApplicationLayer::Cache
{

// The last "serverCacheSaving" model the remote configuration delivered; none before the first.
class ICacheSavingConfigs : public Drapo::Api::RemoteConfig::IRemoteConfig<CacheSavingModel>
{
public:
    virtual const std::optional<CacheSavingModel>& SavingModel() const = 0;
};

} // namespace Drapo::ApplicationLayer::Cache
