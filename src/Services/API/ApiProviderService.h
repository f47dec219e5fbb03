#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Api/ApiProvider/IApiProviderService.h"
#include "Drapo/Shared/LocalServer.h"
#include "Platform/Core/Logger.h"
#include "Platform/Net/UrlPolicy.h"
#include "Services/API/ApiSettings.h"

namespace Drapo::ApplicationLayer::API::ApiProvider
{

// The live endpoint settings of the run: one `ApiSettings`, made at construction from
// `DefaultApiUrl` and `DefaultConnection` and changed only in place. Main thread only.
class ApiProviderService final : public IApiProviderService
{
public:
    // The transport the client starts with.
    static constexpr const char* DefaultConnection = "Hubrix";
    // The local game server's address, the route of a run given no server address (where
    // `drapo-devserver` listens unless told otherwise).
    static constexpr const char* LocalServerUrl = Drapo::Shared::LocalServerUrl.data();

    // `serverAddress`: the server address the run was started with (the command line's
    // `--server`), or none for the local server. A route the URL policy refuses is kept here
    // and refused where a connection is made.
    explicit ApiProviderService(std::optional<std::string> serverAddress = std::nullopt,
                                std::shared_ptr<Platform::ILogger> logger = nullptr,
                                Platform::Net::UrlPolicy policy = {});

    const std::string& DefaultApiUrl() const { return _defaultApiUrl; }

    IApiSettings& GetSettings() override { return _settings; }
    void UpdateModel(const IApiSettings* settings) override;

private:
    std::string _defaultApiUrl;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Net::UrlPolicy _policy;
    ApiSettings _settings;
};

} // namespace Drapo::ApplicationLayer::API::ApiProvider
