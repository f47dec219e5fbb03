/*
 * Asks the cheapest source first, the device's own network report, and falls back to a bounded
 * name lookup on the host of the current route.
 */
#include "Services/API/InternetReachability.h"

#include "Platform/Engine/Device.h"
#include "Platform/Net/Url.h"

namespace Drapo::ApplicationLayer::API
{

InternetReachability::InternetReachability(std::shared_ptr<ApiProvider::IApiProviderService> apiProviderService,
                                           HostNameLookup lookup)
    : _apiProviderService(std::move(apiProviderService)), _lookup(std::move(lookup))
{
}

bool InternetReachability::IsInternetReachable()
{
    try
    {
        if (Platform::Engine::Device::InternetReachability() != Platform::Engine::NetworkReachability::NotReachable)
            return true;
        if (!_apiProviderService || !_lookup)
            return false;
        const auto& route = _apiProviderService->GetSettings().Route();
        if (!route)
            return false;
        // A route that does not parse gives an empty result, so the answer is false before any
        // lookup starts.
        auto url = Platform::Net::Url::TryParse(*route);
        return url && _lookup(url->Host(), LookupBound);
    }
    catch (...)
    {
        // Whatever the settings or the resolver throw counts as not reachable.
        return false;
    }
}

} // namespace Drapo::ApplicationLayer::API
