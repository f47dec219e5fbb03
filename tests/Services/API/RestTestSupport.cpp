/*
 * Assembles the REST client stack over an in-process server, bottom up: the route provider, the
 * request engine that asks it, then the client that sends through the engine. The fixture shares
 * these with its tests and takes them down in the opposite order, while MakeClientProxy builds a
 * separate stack with a hub client beside the REST one.
 */
#include "API/RestTestSupport.h"

#include "Drapo/Client/HubrixClient.h"
#include "Services/API/ApiSettings.h"

#include "Platform/Core/Exceptions.h"

namespace ServiceTests
{

RestTest::RestTest(std::optional<std::string> route, DevServer::ServerOptions options) : server(std::move(options))
{
    provider = std::make_shared<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService>(
        route.value_or(Origin()), logger);
    api = std::make_shared<Drapo::ApplicationLayer::API::ApiService>(errorHandle, provider, logger,
                                                                     reachability);
    rest = std::make_shared<Drapo::ApplicationLayer::API::HttpClient>(api);
}

RestTest::~RestTest()
{
    // The client goes before the engine it was built on. The two frames then run while the loop,
    // server and log still exist, since members are destroyed only after this body.
    rest.reset();
    api.reset();
    Support::PumpFrames(loop, 2);
}

std::string RestTest::Origin() const
{
    std::string base = server.BaseUrl();
    // Drops one character unchecked, so BaseUrl() must be non-empty and end in the slash.
    base.pop_back();
    return base;
}

std::string MessageOf(const std::exception_ptr& failure)
{
    // A null exception_ptr cannot be rethrown, hence the fixed text.
    if (!failure)
        return "(no failure)";
    return Platform::VisitException(failure,
                                    [](const std::exception& e) { return Platform::ExceptionMessage(e); });
}

std::shared_ptr<Drapo::ApplicationLayer::API::ClientProxy>
MakeClientProxy(const std::string& origin, const std::string& connection,
                std::shared_ptr<Support::Fakes::FakeWebErrorHandle> errorHandle,
                std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability,
                std::shared_ptr<Platform::ILogger> logger)
{
    auto provider = std::make_shared<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService>(origin, logger);
    auto api = std::make_shared<Drapo::ApplicationLayer::API::ApiService>(std::move(errorHandle), provider, logger,
                                                                          reachability);
    auto proxy = std::make_shared<Drapo::ApplicationLayer::API::ClientProxy>(
        std::make_shared<Drapo::ApplicationLayer::API::HttpClient>(api),
        std::make_shared<Drapo::Client::HubrixClient>(Support::Fakes::FakeSharedServiceLocator::ForHubClients(reachability)),
        provider);
    // The static cast is unchecked: GetSettings() must refer to an ApiSettings.
    static_cast<Drapo::ApplicationLayer::API::ApiProvider::ApiSettings&>(provider->GetSettings()).SetConnection(connection);
    return proxy;
}

} // namespace ServiceTests
