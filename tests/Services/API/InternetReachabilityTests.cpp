#include "Platform/Engine/Device.h"
#include "Services/API/ApiProviderService.h"
#include "Services/API/InternetReachability.h"
#include "Support/Engine/ScopedEngineSettings.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::ApplicationLayer::API;
using Platform::Engine::Device;
using Platform::Engine::NetworkReachability;

class NoRoute final : public ApiProvider::IApiProviderService
{
public:
    ApiProvider::IApiSettings& GetSettings() override { return settings; }
    void UpdateModel(const ApiProvider::IApiSettings*) override {}
    ApiProvider::ApiSettings settings;
};

TEST(InternetReachability, ANetworkAnswersAtOnceElseTheRoutesHostMustResolve)
{
    struct Case
    {
        const char* name;
        NetworkReachability network;
        bool withRoute;
        bool resolves;
        bool answer;
        bool lookedUp;
    };
    const Case cases[] = {
        {"local network, no lookup", NetworkReachability::ReachableViaLocalAreaNetwork, true, false, true, false},
        {"carrier data, no lookup", NetworkReachability::ReachableViaCarrierDataNetwork, true, false, true, false},
        {"no network, the host resolves", NetworkReachability::NotReachable, true, true, true, true},
        {"no network, the host does not resolve", NetworkReachability::NotReachable, true, false, false, true},
        {"no network, no route", NetworkReachability::NotReachable, false, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Support::ScopedReachabilityProbe probe(c.network);
        std::vector<std::string> hosts;
        auto lookup = [&](const std::string& host, std::chrono::milliseconds bound)
        {
            hosts.push_back(host);
            EXPECT_EQ(bound, std::chrono::milliseconds(1000));
            return c.resolves;
        };
        std::shared_ptr<ApiProvider::IApiProviderService> provider =
            c.withRoute ? std::shared_ptr<ApiProvider::IApiProviderService>(
                              std::make_shared<ApiProvider::ApiProviderService>("https://game.example:8443/api/"))
                        : std::make_shared<NoRoute>();
        InternetReachability reachability(provider, lookup);
        EXPECT_EQ(reachability.IsInternetReachable(), c.answer);
        EXPECT_EQ(hosts, c.lookedUp ? std::vector<std::string>{"game.example"} : std::vector<std::string>{});
    }

    // The route in force is read at every call, and a lookup that fails is a plain no.
    Support::ScopedReachabilityProbe offline(NetworkReachability::NotReachable);
    auto provider = std::make_shared<ApiProvider::ApiProviderService>("https://one.example");
    std::vector<std::string> hosts;
    InternetReachability reachability(provider, [&](const std::string& host, std::chrono::milliseconds) -> bool
                                      {
                                          hosts.push_back(host);
                                          if (host == "two.example")
                                              throw std::runtime_error("resolver broke");
                                          return true;
                                      });
    EXPECT_TRUE(reachability.IsInternetReachable());
    ApiProvider::ApiSettings next("https://two.example", std::nullopt);
    provider->UpdateModel(&next);
    EXPECT_FALSE(reachability.IsInternetReachable());
    EXPECT_EQ(hosts, (std::vector<std::string>{"one.example", "two.example"}));
}

TEST(HostNameLookup, TheSystemResolverAnswersWithinItsBound)
{
    EXPECT_TRUE(HostNameResolves("127.0.0.1", std::chrono::milliseconds(1000)));
    EXPECT_TRUE(HostNameResolves("::1", std::chrono::milliseconds(1000)));
    // A name under ".invalid" never resolves.
    EXPECT_FALSE(HostNameResolves("no-such-host.invalid", std::chrono::milliseconds(1000)));
    EXPECT_FALSE(HostNameResolves("", std::chrono::milliseconds(1000)));
}

} // namespace
