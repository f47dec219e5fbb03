/*
 * Holds the route and connection name of the run, starting from the address given at start-up or
 * the local one. Later updates overwrite the settings in place, so a holder of the reference from
 * `GetSettings` sees an accepted change without asking again.
 */
#include "Services/API/ApiProviderService.h"

#include "Platform/Net/Url.h"

namespace Drapo::ApplicationLayer::API::ApiProvider
{

namespace
{
constexpr const char* LogTag = "ApiProviderService";
}

// An empty address counts as none. `_settings` is built from `_defaultApiUrl`, so that member must
// stay declared before it.
ApiProviderService::ApiProviderService(std::optional<std::string> serverAddress,
                                       std::shared_ptr<Platform::ILogger> logger, Platform::Net::UrlPolicy policy)
    : _defaultApiUrl(serverAddress && !serverAddress->empty() ? std::move(*serverAddress) : LocalServerUrl),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared()), _policy(policy),
      _settings(_defaultApiUrl, std::string(DefaultConnection))
{
}

void ApiProviderService::UpdateModel(const IApiSettings* settings)
{
    if (!settings)
        return;
    try
    {
        if (const auto& route = settings->Route())
        {
            // The address may come from the remote configuration: only one the policy accepts
            // becomes the server this client talks to. Never echoed: it may hold a query.
            auto url = Platform::Net::Url::TryParse(*route);
            if (!url)
                _logger->LogWarning(LogTag, "The server route is not an absolute address; the route in force stays.");
            else if (!_policy.IsAllowed(*url))
                _logger->LogWarning(LogTag, "The URL policy refuses the server route " + url->Redacted() +
                                                "; the route in force stays.");
            else
                _settings.SetRoute(*route);
        }
        // Judged apart from the route: a refused route does not stop a new connection name, and an
        // absent or empty name keeps the old one.
        if (const auto& connection = settings->Connection(); connection && !connection->empty())
            _settings.SetConnection(*connection);
    }
    catch (...)
    {
        _logger->LogException(std::current_exception());
    }
}

} // namespace Drapo::ApplicationLayer::API::ApiProvider
