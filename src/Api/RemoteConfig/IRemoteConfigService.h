#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Api::RemoteConfig
{

// The remote configuration of the run: fetched once per boot and handed key by key to its
// consumers, with the packaged fallback when the fetch fails or is too slow. Main thread only.
class IRemoteConfigService
{
public:
    virtual ~IRemoteConfigService() = default;

    // Forgets the stored cache lifetime, so that the next start fetches fresh values.
    virtual void ResetCacheExpirationTime() = 0;
    // The boot step "Fetching remote config". Handles its own failures: it always completes
    // normally (the fallback is then parsed in the background).
    virtual Platform::Task<> Fetch() = 0;
};

} // namespace Drapo::Api::RemoteConfig
