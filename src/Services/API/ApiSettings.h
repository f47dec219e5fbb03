#pragma once

#include <optional>
#include <string>

#include "Api/ApiProvider/IApiSettings.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::ApplicationLayer::API::ApiProvider
{

// The endpoint settings as a value, and the JSON form of the remote "apiLink" value:
// {"Route": absolute address text, "Connection": text}. The route is kept as the text given.
class ApiSettings final : public IApiSettings
{
public:
    ApiSettings() = default;
    ApiSettings(std::optional<std::string> route, std::optional<std::string> connection)
        : _route(std::move(route)), _connection(std::move(connection))
    {
    }

    const std::optional<std::string>& Route() const override { return _route; }
    void SetRoute(std::optional<std::string> route) { _route = std::move(route); }
    const std::optional<std::string>& Connection() const override { return _connection; }
    void SetConnection(std::optional<std::string> connection) { _connection = std::move(connection); }
    std::string GetFullPath(const std::string& path) const override;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Route", &ApiSettings::_route),
            Field("Connection", &ApiSettings::_connection),
        };
    }

private:
    std::optional<std::string> _route;
    std::optional<std::string> _connection;
};

} // namespace Drapo::ApplicationLayer::API::ApiProvider
