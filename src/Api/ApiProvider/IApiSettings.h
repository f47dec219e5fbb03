#pragma once

#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::API::ApiProvider
{

// The endpoint in force: which game server (`Route`, an absolute address kept as the text it was
// given) and which transport (`Connection`: exactly "Hubrix" selects the hub client, anything
// else the REST client). Main thread only.
class IApiSettings
{
public:
    virtual ~IApiSettings() = default;

    virtual const std::optional<std::string>& Route() const = 0;
    virtual const std::optional<std::string>& Connection() const = 0;
    // The route's text exactly as given, followed directly by `path`: no separator is added or
    // removed, so "/api/x" after a route with a trailing slash gives a double slash. Throws
    // InvalidOperationException when there is no route.
    virtual std::string GetFullPath(const std::string& path) const = 0;
};

} // namespace Drapo::ApplicationLayer::API::ApiProvider
