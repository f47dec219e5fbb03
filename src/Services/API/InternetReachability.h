#pragma once

#include <chrono>
#include <memory>

#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Client/IInternetReachability.h"
#include "Platform/DI/Injection.h"
#include "Services/API/HostNameLookup.h"

namespace Drapo::ApplicationLayer::API
{

// Whether the game server can be assumed reachable: yes at once when the device reports any
// network; otherwise when the host of the route in force (read at each call, so a changed route
// counts at once) resolves within `LookupBound`. The lookup blocks the calling (main) thread for
// at most that bound; it is reached only when the device reports no network. Holds no answer
// between calls; never throws, logs nothing.
class InternetReachability final : public Client::Dependencies::IInternetReachability
{
public:
    static constexpr std::chrono::milliseconds LookupBound{1000};

    using Interfaces = Platform::DI::Interfaces<Client::Dependencies::IInternetReachability>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApiProvider::IApiProviderService>>;

    // `lookup`: the system's resolver unless a test gives another.
    explicit InternetReachability(std::shared_ptr<ApiProvider::IApiProviderService> apiProviderService,
                                  HostNameLookup lookup = HostNameResolves);

    bool IsInternetReachable() override;

private:
    std::shared_ptr<ApiProvider::IApiProviderService> _apiProviderService;
    HostNameLookup _lookup;
};

} // namespace Drapo::ApplicationLayer::API
