#include "API/RestTestSupport.h"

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
    rest.reset();
    api.reset();
    Support::PumpFrames(loop, 2);
}

std::string RestTest::Origin() const
{
    std::string base = server.BaseUrl();
    base.pop_back();
    return base;
}

std::string MessageOf(const std::exception_ptr& failure)
{
    if (!failure)
        return "(no failure)";
    return Platform::VisitException(failure,
                                    [](const std::exception& e) { return Platform::ExceptionMessage(e); });
}

} // namespace ServiceTests
