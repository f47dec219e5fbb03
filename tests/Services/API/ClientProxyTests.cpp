// The proxy over the two real transports against the local server: which transport each call
// reaches, what stays where after a switch, what a reboot and a quit cancel; the REST client's
// connection side; the server client's bindings; and one sequence of calls giving the same
// records on both transports.

#include "API/RestTestSupport.h"
#include "Drapo/Client/HubrixClient.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Text/Json.h"
#include "Services/API/ApiInstaller.h"
#include "Services/API/ApiSettings.h"
#include "Services/API/ChunkSizeProvider.h"
#include "Services/API/ClientProxy.h"
#include "Services/API/NullUserAgentProvider.h"

namespace ServiceTests
{
namespace
{

namespace Json = Platform::Text::Json;
namespace Operations = DevServer::Operations;
namespace Models = Drapo::Shared::Models;
using Drapo::ApplicationLayer::API::ClientProxy;
using Platform::Text::JsonOptions;

// Puts one proxy over both clients, so a test can switch the transport through Settings() and then
// read from the server's two counters which side a call reached. Only the hub client and the proxy
// are made here; the REST client, the settings provider, the loop and the local server come with
// the base fixture.
class ClientProxyTest : public RestTest
{
protected:
    ClientProxyTest()
    {
        hub = std::make_shared<Drapo::Client::HubrixClient>(
            Support::Fakes::FakeSharedServiceLocator::ForHubClients(reachability));
        // The proxy gets the very objects the tests hold, so what a test reads from hub or rest,
        // such as HasHandlers or Connected, is the state the proxy acts on.
        proxy = std::make_shared<ClientProxy>(rest, hub, provider);
        // The balance answers on both transports, each in its dialect.
        Table().ServeJson(Operations::IServerBalance::GetBalance.Info,
                          [](auto&, const auto&, JsonOptions) { return std::optional<std::string>("{}"); });
    }
    ~ClientProxyTest() override
    {
        // The proxy goes before the hub client because it was given that client too.
        proxy.reset();
        hub.reset();
        // Two frames let work that the teardown left on the loop run before the base fixture is
        // torn down.
        Support::PumpFrames(loop, 2);
    }

    // Casts the provider's settings to the concrete class because the tests need SetConnection.
    // The result is a reference into the provider the proxy was built with, so a switch needs no
    // new proxy. The static_cast holds only while the provider keeps settings of this type.
    auto& Settings()
    {
        return static_cast<Drapo::ApplicationLayer::API::ApiProvider::ApiSettings&>(provider->GetSettings());
    }
    // Counts by method name alone, so two contracts that share a method name share this count.
    int HubCalls(std::string_view method) { return Table().Switches(method).Calls(); }
    // Counts by operation, so two operations with the same name on different routes are told
    // apart.
    int RestCalls(const DevServer::OperationInfo& operation) { return Route(operation).Requests(); }

    std::shared_ptr<Drapo::Client::HubrixClient> hub;
    std::shared_ptr<ClientProxy> proxy;
};

// Exactly "Hubrix" chooses the hub; another letter case, a blank or none chooses REST, from the
// very next call.
TEST_F(ClientProxyTest, OnlyTheExactHubNameChoosesTheHubAtEachCall)
{
    // The hub client is connected directly, since the first row already goes over the hub.
    Await(hub->Connect(server.BaseUrl()));
    struct Case
    {
        // Without a value the setting is absent, which is a case of its own beside a wrong text.
        std::optional<std::string> connection;
        bool hub;
    };
    // "Hubrix" stands first and last, so the last row also shows that one proxy can return to the
    // hub after four REST rows. The text with a leading blank shows that the setting is not
    // trimmed before it is compared.
    const Case cases[] = {{"Hubrix", true}, {"hubrix", false},     {" Hubrix", false},
                          {"Rest", false},  {std::nullopt, false}, {"Hubrix", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.connection.value_or("(none)"));
        Settings().SetConnection(c.connection);
        // Both counters run on through the loop, so each row compares differences. In the last row
        // the hub's count goes from 1 to 2 while REST stays at 4, giving 1 and 0.
        const int hubBefore = HubCalls("GetBalance");
        const int restBefore = RestCalls(Operations::IServerBalance::GetBalance.Info);
        Drapo::Shared::IServerBalance& balance = *proxy;
        Await(balance.GetBalance());
        EXPECT_EQ(HubCalls("GetBalance") - hubBefore, c.hub ? 1 : 0);
        EXPECT_EQ(RestCalls(Operations::IServerBalance::GetBalance.Info) - restBefore, c.hub ? 0 : 1);
    }
}

// A handler stays on the transport chosen when it was added; unsubscribing goes to the chosen one.
TEST_F(ClientProxyTest, AHandlerStaysOnItsTransport)
{
    // The hub is chosen but never connected in this test: adding and clearing handlers needs no
    // connection.
    Settings().SetConnection("Hubrix");
    auto handle = proxy->OnError().Subscribe([](const auto&) {});
    Settings().SetConnection("Rest");
    // OnError() looks at the setting at each call, so it now gives the REST client's event, which
    // has no handler. The one added before the switch is still on the hub client.
    EXPECT_FALSE(proxy->OnError().HasHandlers());
    EXPECT_TRUE(hub->OnError().HasHandlers());
    proxy->UnsubscribeEventHandlers();
    // The unsubscribing went to REST, so the hub's handler survives. Code that switches transports
    // has to unsubscribe before the switch, or switch back as the next lines do.
    EXPECT_TRUE(hub->OnError().HasHandlers());
    Settings().SetConnection("Hubrix");
    proxy->UnsubscribeEventHandlers();
    EXPECT_FALSE(hub->OnError().HasHandlers());
    // The handle is disposed last, when its handler has already been cleared by the unsubscribing.
    handle.Dispose();
}

// A reboot and a quit cancel the running calls of the chosen transport only.
TEST_F(ClientProxyTest, RebootAndQuitCancelOnlyTheChosenTransport)
{
    Settings().SetConnection("Hubrix");
    // Connect also goes to the chosen transport, so the setting has to come before it.
    Await(proxy->Connect(server.BaseUrl()));
    // One reply is held back on each transport, so both calls are still running when the reboot
    // and the quit come.
    Table().Switches("GetBalance").StallNext();
    Route(Operations::IServerBalance::GetBalance.Info).SilenceNext();
    // This call starts on the hub and stays there; the switch on the next line affects only calls
    // made after it.
    auto overHub = static_cast<Drapo::Shared::IServerBalance&>(*proxy).GetBalance();
    Settings().SetConnection("Rest");
    auto overRest = static_cast<Drapo::Shared::IServerBalance&>(*proxy).GetBalance();
    // Waits until the server has counted both calls. A cancellation before that could meet a call
    // that had not been sent yet, and the test would prove less.
    ASSERT_TRUE(Support::PumpUntil(loop,
                                   [&] {
                                       return HubCalls("GetBalance") == 1 &&
                                              RestCalls(Operations::IServerBalance::GetBalance.Info) == 1;
                                   }));

    static_cast<Drapo::Api::LifeCycle::IAppRebootListener&>(*proxy).OnAppReboot();
    // No frame is pumped between the reboot and this check: the REST call has to be cancelled by
    // the time OnAppReboot returns.
    ASSERT_TRUE(overRest.IsCompleted());
    EXPECT_TRUE(Platform::IsCancellation(overRest.Exception()));
    // The frames give a cancellation that wrongly reached the hub time to show up before the next
    // check.
    Support::PumpFrames(loop, 3);
    EXPECT_FALSE(overHub.IsCompleted());

    Settings().SetConnection("Hubrix");
    static_cast<Drapo::Api::LifeCycle::IAppQuitListener&>(*proxy).OnAppQuit();
    // Unlike the REST call above, the hub call may need some frames before its cancellation
    // arrives, so the test pumps until the task ends.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return overHub.IsCompleted(); }));
    EXPECT_TRUE(Platform::IsCancellation(overHub.Exception()));

    // Disposal: the hub client when it is chosen.
    proxy->Dispose();
    // The hub was chosen again before the quit, so Dispose reaches it. The fixture still holds the
    // client and can ask for its state.
    EXPECT_FALSE(hub->Connected());
}

// The label colours are refused at the call, and neither transport sees it; the two deletions
// reach their own REST routes and the one hub method.
TEST_F(ClientProxyTest, LabelColoursAreRefusedAndTheTwoDeletionsStayApart)
{
    for (const char* connection : {"Hubrix", "Rest"})
    {
        Settings().SetConnection(connection);
        // The exception leaves the call itself and is not carried by the returned task, so nothing
        // is awaited. The hub is not connected yet at this point, and the refusal is the same with
        // either setting.
        EXPECT_THROW((void)static_cast<Drapo::Shared::IServerChallenges&>(*proxy).GetLabelColors(),
                     Platform::NotImplementedException);
    }
    EXPECT_EQ(HubCalls("GetLabelColors"), 0);

    // Both operations answer without any JSON text. They share the method name and differ in their
    // route, which is what the counts below tell apart.
    for (const auto* info :
         {&Operations::IServerAccount::DeleteAccount.Info, &Operations::IServerUsers::DeleteAccount.Info})
        Table().ServeJson(*info, [](auto&, const auto&, JsonOptions) { return std::nullopt; });
    Settings().SetConnection("Rest");
    Await(static_cast<Drapo::Shared::IServerAccount&>(*proxy).DeleteAccount());
    EXPECT_EQ(RestCalls(Operations::IServerAccount::DeleteAccount.Info), 1);
    // Checked between the two calls: after both, a first call that went to the wrong route could
    // no longer be told from the second.
    EXPECT_EQ(RestCalls(Operations::IServerUsers::DeleteAccount.Info), 0);
    Await(static_cast<Drapo::Shared::IServerUsers&>(*proxy).DeleteAccount());
    EXPECT_EQ(RestCalls(Operations::IServerUsers::DeleteAccount.Info), 1);

    Settings().SetConnection("Hubrix");
    // The hub is needed only from here on, so it is connected only now.
    Await(proxy->Connect(server.BaseUrl()));
    Await(static_cast<Drapo::Shared::IServerAccount&>(*proxy).DeleteAccount());
    Await(static_cast<Drapo::Shared::IServerUsers&>(*proxy).DeleteAccount());
    // The hub knows the method by its name only, so the account's deletion and the users' deletion
    // add up to 2 on one counter.
    EXPECT_EQ(HubCalls("DeleteAccount"), 2);
}

// The REST client's connection side: nothing is opened; the address, the token and the
// language are kept; the events are never raised.
TEST_F(ClientProxyTest, TheRestConnectionOpensNothing)
{
    // A try block instead of EXPECT_THROW, because the message is compared as well as the type.
    try
    {
        (void)rest->BaseUrl();
        ADD_FAILURE() << "BaseUrl before Connect";
    }
    catch (const Platform::InvalidOperationException& e)
    {
        EXPECT_EQ(e.Message(), "Base URL is not specified. Did you connect first?");
    }
    // Reconnect reports success even before any Connect, yet Connected stays false, so its result
    // says nothing about whether an address is known.
    EXPECT_TRUE(Await(rest->Reconnect()));
    EXPECT_FALSE(rest->Connected());
    // The handler fails the test when it is called, so it also watches over the failed request
    // further down.
    auto handle = rest->OnError().Subscribe([](const auto&) { ADD_FAILURE() << "REST raises no event"; });
    Await(rest->Connect("http://127.0.0.1:9/api/"));
    EXPECT_TRUE(rest->Connected());
    // The path "api/" is cut off: the kept address ends after the port with a single slash.
    EXPECT_EQ(rest->BaseUrl(), "http://127.0.0.1:9/");
    // A second Connect replaces the kept address.
    Await(rest->Connect(server.BaseUrl()));
    EXPECT_EQ(rest->BaseUrl(), server.BaseUrl());
    Await(rest->SetAccessToken("token-1"));
    EXPECT_EQ(rest->AccessToken(), "token-1");
    Await(rest->SetLanguage(Models::Common::Bidirectional::Language::Fr));
    // Only the request's headers matter here, so the reply may be an error. It also shows that a
    // 500 reaches the caller as a failed task and not through OnError.
    Route(Operations::IServerBalance::GetBalance.Info).AnswerNext(500);
    EXPECT_TRUE(FailureOf(rest->GetBalance()));
    // The header carries "Fr", spelled like the enum member, not a lower-case culture code.
    EXPECT_EQ(
        Route(Operations::IServerBalance::GetBalance.Info).LastRequest()->Headers.Get("Accept-Language"),
        "Fr");
    rest->UnsubscribeEventHandlers();
    EXPECT_FALSE(rest->OnError().HasHandlers());
    handle.Dispose();

    // The compressed forms make one request each, on the plain form's route.
    Await(rest->GetCompressedAllClothes());
    // Counted under GetAllClothes, because the compressed form has no REST route of its own.
    EXPECT_EQ(RestCalls(Operations::IServerInitialization::GetAllClothes.Info), 1);
    Table().ServeJson(Operations::IServerChallenges::SubmitLook.Info,
                      [](auto&, const auto&, JsonOptions) { return std::optional<std::string>("{}"); });
    Models::Rewards::Requests::SubmitChallengeLookModel look;
    look.ChallengeId = 9;
    Await(rest->SubmitCompressedLook(
        Models::Compressed<Models::Rewards::Requests::SubmitChallengeLookModel>(look)));
    EXPECT_EQ(Route(Operations::IServerChallenges::SubmitLook.Info).Requests(), 1);
    // The body equals the plain JSON of the model, so the compressed wrapper is undone before the
    // request is sent.
    EXPECT_EQ(Route(Operations::IServerChallenges::SubmitLook.Info).LastRequest()->Body,
              Json::Serialize(look));
}

// One sequence of calls on each transport gives the same records.
TEST_F(ClientProxyTest, OneSequenceGivesTheSameRecordsOnBothTransports)
{
    // The reply's "To" is built from the request: challenge 12 gives "To":12, and a lost request
    // would give "To":0. That makes a dropped argument visible in the record.
    Table().Serve(
        Operations::IServerVoting::Vote,
        [](DevServer::OperationCall&, const std::optional<Models::Rewards::Requests::VotingRequest>& request)
        {
            return Json::Deserialize<Models::Events::PostVotingEvents>(
                R"({"DrapoEvents":{"BalanceUpdates":[{"From":1,"To":)" +
                std::to_string(request ? request->ChallengeId : 0) + R"(,"Currency":1}]}})");
        });
    Table().Serve(Operations::IServerChallenges::GetViewedChallenges,
                  [](DevServer::OperationCall&, const auto&)
                  {
                      return Json::Deserialize<Models::Rewards::Responses::ViewedChallengesResponse>(
                          R"({"Viewed":[{"Challenge":{"Id":3,"Name":"Gala"}}]})");
                  });
    Table().Serve(
        Operations::IServerHolidayGifts::ClaimHolidayGift,
        [](DevServer::OperationCall&, const auto&)
        {
            // The second update, with currency 4, is there to be dropped; the first shows that the
            // rest of the reply gets through.
            return Json::Deserialize<Models::Events::DrapoEvents>(
                R"({"BalanceUpdates":[{"From":0,"To":20,"Currency":2},{"From":0,"To":0,"Currency":4}]})");
        });
    // One empty gift object: the fields it leaves out have to come out the same on both
    // transports.
    Table().Serve(
        Operations::IServerDailyGifts::GetDailyGift, [](DevServer::OperationCall&, const auto&)
        { return Json::Deserialize<Models::Rewards::Responses::DailyGiftResponse>(R"({"Gifts":[{}]})"); });

    // The order is part of the test, since the checks below pick records by index: 1 is the vote
    // and 3 the holiday gift. Each call is awaited before the next starts, and the results are
    // kept as JSON text so that whole records compare as strings.
    auto sequence = [this]() -> std::vector<std::string>
    {
        std::vector<std::string> records;
        Drapo::Shared::IServerContract& contract = *proxy;
        Models::Rewards::Requests::VotingRequest vote;
        vote.ChallengeId = 12;
        Models::Rewards::Requests::ViewedChallengesRequest viewed;
        viewed.Take = 5;
        records.push_back(Json::Serialize(Await(contract.GetBalance())));
        records.push_back(Json::Serialize(Await(contract.Vote(vote))));
        records.push_back(Json::Serialize(Await(contract.GetViewedChallenges(viewed))));
        records.push_back(Json::Serialize(Await(contract.ClaimHolidayGift())));
        records.push_back(Json::Serialize(Await(contract.GetDailyGift())));
        records.push_back(Json::Serialize(Await(contract.GetNetworkInformation())));
        records.push_back(Json::Serialize(Await(contract.GetLooksMetadata())));
        records.push_back(Json::Serialize(Await(contract.GetLastHardUpdateDateTime())));
        records.push_back(Json::Serialize(Await(contract.GetClothesCategories())));
        // The value is unwrapped before it is serialized, so the two sides are compared by content
        // and not by their compressed bytes.
        records.push_back(Json::Serialize(*Await(contract.GetCompressedAllClothes()).Value()));
        return records;
    };

    Settings().SetConnection("Hubrix");
    Await(proxy->Connect(server.BaseUrl()));
    auto overHub = sequence();
    Settings().SetConnection("Rest");
    // The earlier Connect reached only the hub, so REST has to be connected after the switch.
    Await(proxy->Connect(server.BaseUrl()));
    auto overRest = sequence();
    EXPECT_EQ(overHub, overRest);
    // Equal lists could still be wrong in the same way, so this and the next check look into the
    // records themselves.
    EXPECT_NE(overRest[1].find("\"To\":12"), std::string::npos);
    EXPECT_EQ(overRest[3].find("\"Currency\":4"), std::string::npos) << "partner credits are dropped";
    // Neither run asked for a reload popup.
    EXPECT_EQ(errorHandle->reloadPopups, 0);
}

// The installer: every contract, the connection and the two listeners are the one proxy; the
// chunk size is 32 768; the user-agent provider knows none.
TEST_F(ClientProxyTest, TheInstallerBindsEveryContractToTheOneProxy)
{
    Platform::DI::DiContainer container;
    // The error handler, the logger and the locator are bound by hand first, so that the clients
    // can be resolved from this container.
    container.Bind<Drapo::Api::WebErrorHandler::IWebErrorHandle>().FromInstance(errorHandle);
    container.Bind<Platform::ILogger>().FromInstance(logger);
    container.Bind<Drapo::Client::Dependencies::ISharedServiceLocator>().FromInstance(
        Support::Fakes::FakeSharedServiceLocator::ForHubClients(reachability));
    // The origin given here has to come back as the settings' route, which is checked further
    // down.
    Drapo::ApplicationLayer::API::ApiInstaller installer(Origin());
    container.Install(installer);
    container.Install<Drapo::ApplicationLayer::API::UserAgentInstaller>();
    container.Install<Drapo::ApplicationLayer::API::WebPageHandlersInstaller>();

    auto bound = container.Resolve<ClientProxy>();
    // Casts back to ClientProxy before comparing, because the interfaces are different bases of
    // one object and their addresses can differ. A binding to another type gives null and so
    // false.
    auto same = [&](auto contract) { return dynamic_cast<ClientProxy*>(contract.get()) == bound.get(); };
    EXPECT_TRUE(same(container.Resolve<Drapo::Client::IServerConnection>()));
    EXPECT_TRUE(same(container.Resolve<Drapo::Shared::IServerUsers>()));
    EXPECT_TRUE(same(container.Resolve<Drapo::Shared::IServerAccount>()));
    EXPECT_TRUE(same(container.Resolve<Drapo::Shared::IUploadLookImage>()));
    EXPECT_TRUE(same(container.Resolve<Drapo::Shared::IServerTapResearchExchange>()));
    EXPECT_TRUE(same(container.Resolve<Drapo::Api::LifeCycle::IAppRebootListener>()));
    EXPECT_TRUE(same(container.Resolve<Drapo::Api::LifeCycle::IAppQuitListener>()));
    // This contract is left without a binding, so resolving it must throw.
    EXPECT_THROW(container.Resolve<Drapo::Shared::IServerDoomsday>(), Platform::DI::InjectionException);
    EXPECT_EQ(container.Resolve<Drapo::ApplicationLayer::API::ApiProvider::IApiProviderService>()
                  ->GetSettings()
                  .Route(),
              Origin());
    EXPECT_EQ(container.Resolve<Drapo::Client::IChunkSizeProvider>()->GetChunkSize(), 32768);

    // Starts with a text of its own, so it shows that TryGet writes to the argument even when it
    // returns false.
    std::string agent = "x";
    EXPECT_FALSE(container.Resolve<Drapo::Api::Analytics::IUserAgentProvider>()->TryGet(agent));
    EXPECT_EQ(agent, "");
}

} // namespace
} // namespace ServiceTests
