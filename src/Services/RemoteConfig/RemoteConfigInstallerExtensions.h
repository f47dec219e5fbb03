#pragma once

#include "Platform/DI/Forward.h"

namespace Drapo::ApplicationLayer::RemoteConfig
{

class RemoteConfigInstallerExtensions
{
public:
    // Binds IFeatureFlags to FeatureFlags, a new instance per request. Returns the container.
    static Platform::DI::DiContainer& BindRemoteConfig(Platform::DI::DiContainer& container);
};

} // namespace Drapo::ApplicationLayer::RemoteConfig
