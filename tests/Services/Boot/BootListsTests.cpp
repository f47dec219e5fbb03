// The boot's lists against fakes of the services their steps call: the progress list's own step
// bodies (reachability, the Facebook start, the connection's address, the advertising identifier,
// the push token), the shared bodies of the tutorial and default lists, and the background list's
// rate-us prompt, push-requested dialog and unclaimed rewards.

#include "Platform/Rx/BehaviorSubject.h"
#include "Platform/Rx/ReactiveProperty.h"
#include "Platform/Rx/Subject.h"
#include "API/RecordingLog.h"
#include "Analytics/GameEventsStub.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/API/NoInternetException.h"
#include "Services/Boot/BackgroundBootList.h"
#include "Services/Boot/BootSequences.h"
#include "Services/Boot/Bootstrap.h"
#include "Services/Boot/ProgressBootList.h"
#include "Services/Boot/StartUpBootLists.h"
#include "Services/LifeCycle/ApplicationFocusHandler.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Cache/FakeCacheService.h"
#include "Support/Fakes/Client/FakeInternetReachability.h"
#include "Support/StubServerConnection.h"
#include "Support/Tasks/FrameLoop.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Drapo::ApplicationLayer::Boot;
using Drapo::Shared::Models::Rewards::Responses::GiftResponse;
using testing::ElementsAre;
using testing::NiceMock;
using testing::Return;

namespace
{

using Journal = std::vector<std::string>;
namespace Requests = Drapo::Shared::Models::Users::Requests;
namespace Responses = Drapo::Shared::Models::Users::Responses;

// Runs the steps in order until one throws; the index of the failing step, or none.
struct RunResult
{
    // Index into the list that was run, counted from 0; empty when every step ended well.
    std::optional<size_t> failedAt;
    // Kept as thrown, so a test can rethrow it or hand it to the boot's own classification. Null
    // when nothing failed.
    std::exception_ptr failure;
};
// Runs a step's Action first and then its AsyncAction, either of which may be missing. Frames are
// pumped until the step's task ends, so steps never overlap.
RunResult RunSteps(Support::FrameLoop& loop, const BootSequence& list)
{
    for (size_t i = 0; i < list.size(); ++i)
    {
        try
        {
            if (list[i].Action)
                list[i].Action();
            if (list[i].AsyncAction)
            {
                auto task = list[i].AsyncAction();
                // A task that does not end within the loop's limit becomes a failure that names
                // the step, so the test does not hang.
                if (!loop.RunUntil([&] { return task.IsCompleted(); }))
                    throw Platform::InvalidOperationException("step never ended: " + list[i].Message);
                // Rethrows the task's exception; without this a faulted step would count as done.
                task.Result();
            }
        }
        catch (...)
        {
            // Returning here keeps the later steps from running, as a failed boot list would.
            return {i, std::current_exception()};
        }
    }
    return {};
}
// Returns a reference into the list, so the list has to outlive it. The first match wins, and a
// missing name throws, so a renamed step fails its test plainly.
const BootStep& StepNamed(const BootSequence& list, const std::string& message)
{
    for (const auto& step : list)
        if (step.Message == message)
            return step;
    throw Platform::InvalidOperationException("no step " + message);
}
// Gives the names in list order, for tests that compare positions.
std::vector<std::string> Messages(const BootSequence& list)
{
    std::vector<std::string> messages;
    for (const auto& step : list)
        messages.push_back(step.Message);
    return messages;
}

// Writes to the journal when the session number is increased; the other members return fixed
// answers.
class Sessions final : public Drapo::ApplicationLayer::UserServices::ISessionService
{
public:
    explicit Sessions(Journal& journal) : _journal(journal) {}
    int SessionNumber() const override { return 1; }
    bool NoLaunchesRegisteredYet() const override { return false; }
    bool FirstSession() override { return false; }
    void IncreaseSessionNumber() override { _journal.push_back("session"); }
    Platform::DateTime FirstOpenTime() const override { return {}; }
    void ResetSessionNumber() override {}

private:
    Journal& _journal;
};

// Records unsubscribing and connecting in one journal, so that their order can be checked.
class Connection final : public Support::StubServerConnection
{
public:
    explicit Connection(Journal& journal) : _journal(journal) {}
    void UnsubscribeEventHandlers() override { _journal.push_back("unsubscribe handlers"); }
    bool Connected() const override { return connected; }
    std::string BaseUrl() const override { return baseUrl; }
    // Completes at once and leaves connected and baseUrl as they were, so a test sets the state
    // for each run itself.
    Platform::Task<> Connect(std::string address) override
    {
        _journal.push_back("connect " + address);
        return Platform::Task<>::CompletedTask();
    }

    bool connected = true;
    // Differs from the route in Settings, which shows that the decision to reconnect does not rest
    // on this address.
    std::string baseUrl = "https://old.example/";

private:
    Journal& _journal;
};

class Route final : public IServerConnectionRoute
{
public:
    // Compares the whole string exactly; with openedAt not set, no real route matches.
    bool IsOpenedAt(const std::string& route) const override { return route == openedAt; }
    std::string openedAt;
};

// Acts as both the settings and their provider.
class Settings final : public Drapo::ApplicationLayer::API::ApiProvider::IApiSettings,
                       public Drapo::ApplicationLayer::API::ApiProvider::IApiProviderService
{
public:
    const std::optional<std::string>& Route() const override { return route; }
    const std::optional<std::string>& Connection() const override { return connection; }
    // Needs route to hold a value, as it is dereferenced unchecked.
    std::string GetFullPath(const std::string& path) const override { return *route + path; }
    // Returns the object itself, so a route changed by a test is what the next step reads.
    IApiSettings& GetSettings() override { return *this; }
    void UpdateModel(const IApiSettings*) override {}
    std::optional<std::string> route = "https://game.example/api/";
    std::optional<std::string> connection = "Hubrix";
};

class Properties final : public Drapo::Api::Analytics::IGamePropertyService
{
public:
    void DeviceId(const std::string&) override {}
    void AdvertisingId(const std::string& id) override { advertisingIds.push_back(id); }
    void PushNotification(bool) override {}
    // Keeps every identifier in order of arrival, so a repeated store would show up as a second
    // entry.
    std::vector<std::string> advertisingIds;
};

// Calls each handler with the token it holds; a later token reaches the handlers still subscribed.
class TokenReceiver final : public Drapo::Api::Messaging::IMessagingTokenReceiver
{
public:
    // If a token is already held, the handler runs before this method returns. The caller has no
    // handle yet at that point, which is why the handler is given one as its second argument.
    Platform::Disposable OnTokenReceived(TokenHandler handler) override
    {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        // The handle's action holds the entry weakly: the list owns the entry, and disposing a
        // handle after the receiver is gone does nothing.
        std::weak_ptr<Entry> weak = entry;
        auto handle = Platform::Disposable::Create([weak] {
            if (auto held = weak.lock())
                held->active = false;
        });
        // Has to be set before the handler is called below, since the call dereferences it.
        entry->handle = handle.Get().get();
        _entries.push_back(entry);
        if (!token.empty())
            entry->handler(token, *entry->handle);
        return handle;
    }
    void Receive(const std::string& value)
    {
        token = value;
        // Walks a copy, because a handler may subscribe again and so grow the list during the
        // loop. Whether an entry is active is read just before its call, so one ended by an
        // earlier handler is passed over.
        auto entries = _entries;
        for (const auto& entry : entries)
            if (entry->active)
                entry->handler(value, *entry->handle);
    }
    std::string token;

private:
    struct Entry
    {
        TokenHandler handler;
        // Kept alive by the subscriber's handle while the entry is active.
        Platform::IDisposable* handle = nullptr;
        // Ending a subscription clears this flag; the entry itself stays in the list.
        bool active = true;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
};

class Devices final : public Framework::Device::IDeviceInformationProvider
{
public:
    // The fixed id device-1 is what the tests expect next to each sent token.
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return Framework::Device::DeviceInformation("device-1", Drapo::Shared::Models::Users::Bidirectional::DeviceType{},
                                                    Drapo::Shared::Models::Common::Bidirectional::DeviceTypes{});
    }
};

// The fixture gives UpdatePushToken a default action; the other calls have to be there for the
// interface.
class ServerUsers : public Drapo::Shared::IServerUsers
{
public:
    MOCK_METHOD(Platform::Task<Responses::FirebaseLinkResponse>, LinkFirebaseCredentials,
                (std::optional<Requests::FirebaseLinkRequest>), (override));
    MOCK_METHOD(Platform::Task<>, VerifyFirebaseProvider, (), (override));
    MOCK_METHOD(Platform::Task<>, UpdatePushToken, (std::optional<Requests::UpdatePushTokenRequest>), (override));
    MOCK_METHOD(Platform::Task<Drapo::Shared::Models::Events::UserNameUpdateEvent>, UpdateUserName,
                (std::optional<Requests::UpdateUserNameRequest>), (override));
    MOCK_METHOD(Platform::Task<Drapo::Shared::Models::Looks::UserLookResponse>, UpdateUserLook,
                (std::optional<Requests::UpdateUserLookRequest>), (override));
    MOCK_METHOD(Platform::Task<Responses::FullUserDetailsResponse>, GetFullUserDetails,
                (std::optional<Requests::FullUserDetailsRequest>), (override));
    MOCK_METHOD(Platform::Task<>, SaveOnboardingSteps, (std::optional<Requests::SaveOnboardingRequest>), (override));
    MOCK_METHOD(Platform::Task<Responses::OnboardingStatusResponse>, GetOnboardingStatus, (), (override));
    MOCK_METHOD(Platform::Task<Responses::ShortUserLooksResponse>, GetUserLooks,
                (std::optional<Requests::ShortUserLooksRequest>), (override));
    MOCK_METHOD(Platform::Task<>, DeleteAccount, (), (override));
};

// Builds the real progress list over the fakes and keeps its steps, so a test can run the whole
// list or pick one step by its message.
class ProgressBootListTest : public Support::FrameLoopTest
{
protected:
    ProgressBootListTest()
    {
        auto made = ServiceTests::RecordingLog::Make();
        log = made.first;
        ProgressBootList::Services services;
        services.logger = made.second;
        services.sessions = std::make_shared<Sessions>(journal);
        // A real handler with null in every place but the logger, so these tests cannot lean on it
        // to reach another service.
        services.applicationFocusHandler = std::make_shared<Drapo::ApplicationLayer::LifeCycle::ApplicationFocusHandler>(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, made.second, nullptr);
        services.internetReachability = reachability;
        services.serverConnection = connection;
        services.serverConnectionRoute = route;
        services.apiProvider = settings;
        services.gameProperties = properties;
        services.pushTokenReceiver = tokens;
        services.serverUsers = users;
        services.deviceInformation = std::make_shared<Devices>();
        list = std::make_shared<ProgressBootList>(std::move(services));
        // Built once, before the tests set their own Facebook and advertising hooks. This works
        // because the steps look the hooks up when they run.
        steps = list->Build();
        // Writes token and device id as one string, such as t1@device-1, so one comparison checks
        // both. Both must be present in the request, as they are dereferenced here.
        ON_CALL(*users, UpdatePushToken(testing::_)).WillByDefault([this](std::optional<Requests::UpdatePushTokenRequest> r) {
            sentTokens.push_back(*r->Token + "@" + *r->DeviceId);
            return Platform::Task<>::CompletedTask();
        });
    }
    // Runs a single step and rethrows its failure, so an unexpected exception fails the test.
    // Calling it twice stands for two boots in the same process.
    void Run(const std::string& message)
    {
        auto result = RunSteps(loop, {StepNamed(steps, message)});
        if (result.failure)
            std::rethrow_exception(result.failure);
    }

    Journal journal;
    std::shared_ptr<ServiceTests::RecordingLog> log;
    std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability =
        std::make_shared<Support::Fakes::FakeInternetReachability>();
    std::shared_ptr<Connection> connection = std::make_shared<Connection>(journal);
    std::shared_ptr<Route> route = std::make_shared<Route>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Properties> properties = std::make_shared<Properties>();
    std::shared_ptr<TokenReceiver> tokens = std::make_shared<TokenReceiver>();
    std::shared_ptr<NiceMock<ServerUsers>> users = std::make_shared<NiceMock<ServerUsers>>();
    std::vector<std::string> sentTokens;
    std::shared_ptr<ProgressBootList> list;
    BootSequence steps;
};

TEST_F(ProgressBootListTest, WithoutInternetTheListStopsAtTheReachabilityCheck)
{
    reachability->reachable = false;
    auto result = RunSteps(loop, steps);
    // Index 2 is the third step: the two before it ended, and nothing after it was run.
    ASSERT_EQ(result.failedAt, std::optional<size_t>(2));
    EXPECT_EQ(steps[2].Message, "Checking internet reachability");
    EXPECT_TRUE(Bootstrap::IsNetworkException(result.failure));
    try
    {
        // Rethrown to look at its type and text; an exception of another type would pass the
        // handler and fail the test.
        std::rethrow_exception(result.failure);
    }
    catch (const Drapo::ApplicationLayer::API::NoInternetException& e)
    {
        EXPECT_STREQ(e.what(), "Internet is not reachable");
    }
    // The session was counted before the check, and no connection was touched after it.
    EXPECT_THAT(journal, ElementsAre("session"));
}

TEST_F(ProgressBootListTest, FacebookStartsOncePerProcessAndAStartThatNeverAnswersIsTimedOut)
{
    int starts = 0;
    int activations = 0;
    // Set by the fake start just before it calls done, so the step finds it true when the answer
    // arrives.
    bool initialized = false;
    bool answers = true;
    // The three functions start the SDK, tell whether it has started, and activate the app. They
    // capture the locals by reference, so changing answers later changes how the next start
    // behaves.
    list->SetFacebookSdk({[&](std::function<void()> done) {
                              ++starts;
                              if (answers)
                              {
                                  initialized = true;
                                  done();
                              }
                          },
                          [&] { return initialized; }, [&] { ++activations; }});

    // A start that never answers: the step gives up after the bound, counts it as failed and
    // lets the boot go on; the next boot tries again.
    answers = false;
    // Called directly and not through Run, so the test can look at the task while it is still
    // waiting.
    auto wait = StepNamed(steps, "Initializing Facebook").AsyncAction();
    loop.Frames(5);
    EXPECT_FALSE(wait.IsCompleted());
    ASSERT_TRUE(loop.RunUntil([&] { return wait.IsCompleted(); }, 1000));
    // Giving up is not a fault: the task succeeds, and the failure shows in the log and in the
    // flag below.
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(list->FacebookInitializationNeeded());
    EXPECT_EQ(log->Of("Error").size(), 1u);

    // The next boot starts it again; once it has started, later boots do not.
    answers = true;
    Run("Initializing Facebook");
    Run("Initializing Facebook");
    // One start came from the boot that got no answer and one from the first Run. The second Run
    // added none, so there are two starts but a single activation.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(list->FacebookInitializationNeeded());
}

TEST_F(ProgressBootListTest, AChangedRouteReconnectsAndTheSameRouteOnlyLogs)
{
    // The route is already open, so the step must not touch the connection, even though BaseUrl
    // names another address.
    route->openedAt = *settings->route;
    Run("Actualizing server connection");
    EXPECT_TRUE(journal.empty());
    EXPECT_NE(log->Text().find("Server connection is active and URL didn't change, nothing to do here."), std::string::npos);

    // The settings change while openedAt keeps the old route, so the two no longer match.
    settings->route = "https://new.example/api/";
    Run("Actualizing server connection");
    // The handlers are taken off before the new connection is opened, and the new address is the
    // route from the settings.
    EXPECT_THAT(journal, ElementsAre("unsubscribe handlers", "connect https://new.example/api/"));
    EXPECT_NE(log->Text().find("Server URL changed from https://old.example/ to https://new.example/api/. Opening new connection."),
              std::string::npos);

    journal.clear();
    // Now the route matches again and the connection is the one thing that is down, which is
    // reason enough to reconnect.
    connection->connected = false;
    route->openedAt = *settings->route;
    Run("Actualizing server connection");
    EXPECT_THAT(journal, ElementsAre("unsubscribe handlers", "connect https://new.example/api/"));
}

TEST_F(ProgressBootListTest, OnlyAnAllowedAdvertisingIdentifierIsStored)
{
    using Platform::Engine::RuntimePlatform;
    // One combination of the platform's answer and the decision it must lead to.
    struct Case
    {
        bool tracking;
        const char* error;
        RuntimePlatform platform;
        bool stored;
    };
    // Each refused row differs from the first in one value: an error text, tracking refused, or
    // another platform. An error made of blanks counts as no error, so the second row is stored.
    for (const auto& c : std::vector<Case>{{true, "", RuntimePlatform::Android, true},
                                           {true, "  ", RuntimePlatform::Android, true},
                                           {true, "no id", RuntimePlatform::Android, false},
                                           {false, "", RuntimePlatform::Android, false},
                                           {true, "", RuntimePlatform::IPhonePlayer, false}})
        EXPECT_EQ(ProgressBootList::ShouldStoreAdvertisingId(c.tracking, c.error, c.platform), c.stored) << c.error;

    // The step does not wait for the answer; an answer that comes later is still applied.
    Platform::Engine::Application::AdvertisingIdentifierCallback answer;
    // Keeps the callback instead of calling it, so the test decides when the answer comes.
    list->SetAdvertisingIdentifierRequest([&](const auto& callback) {
        answer = callback;
        return true;
    });
    Run("Requesting advertisement identifier");
    EXPECT_TRUE(properties->advertisingIds.empty());
    // The step has long ended here, so the callback must work without it. Its arguments are the
    // identifier, whether tracking is allowed, and the error.
    answer("ad-1", true, "");
    EXPECT_THAT(properties->advertisingIds, ElementsAre("ad-1"));

    // This platform has no identifier: nothing is stored.
    list->SetAdvertisingIdentifierRequest(&Platform::Engine::Application::RequestAdvertisingIdentifierAsync);
    Run("Requesting advertisement identifier");
    // Still the one entry from before: this request added nothing and removed nothing.
    EXPECT_THAT(properties->advertisingIds, ElementsAre("ad-1"));
}

TEST_F(ProgressBootListTest, OnePushTokenIsSentPerBoot)
{
    // A token received before the step is sent during it; a second one is not.
    tokens->token = "t1";
    Run("Subscribing for push token receiving");
    // The first token has ended the subscription, so this one finds no active handler.
    tokens->Receive("t2");
    EXPECT_THAT(sentTokens, ElementsAre("t1@device-1"));

    // A boot whose token has not come yet leaves no second sender for the next boot.
    tokens->token.clear();
    // Two boots in a row subscribe without getting a token. The second has to end the first one's
    // subscription, or t3 would be sent twice.
    Run("Subscribing for push token receiving");
    Run("Subscribing for push token receiving");
    tokens->Receive("t3");
    // The list holds the whole test's sends: t1 from the first boot and a single t3 from the later
    // ones.
    EXPECT_THAT(sentTokens, ElementsAre("t1@device-1", "t3@device-1"));
}

// ---- The tutorial and default lists

class Initialization final : public Drapo::ApplicationLayer::API::IInitializationApiService,
                             public Drapo::ApplicationLayer::API::IInitializationData
{
public:
    explicit Initialization(Journal& journal) : _journal(journal) {}
    bool IsBackgroundLoadingCompleted() const override { return false; }
    // Requests that the lists may await note their name and complete at once, so a list runs
    // through without a server.
    Platform::Task<> RequestInitializationAsync() override { return Note("request"); }
    Platform::Task<> RequestTutorialInitializationAsync() override { return Note("tutorial request"); }
    // Stays pending, as no test here completes it, so a step that awaited it would be caught.
    Platform::Task<> RequestInitializationOnBackAsync() override { return background.Task(); }
    Platform::Task<> InitializeUserAsync() override { return Note("user"); }
    void InitializeServices() override { _journal.push_back("fan-out"); }
    Platform::Task<> WaitBackgroundLoadingAsync() override { return Platform::Task<>::CompletedTask(); }
    // Hands out the same object that the tests change, so new data is seen without building
    // another fake.
    std::shared_ptr<const Responses::InitializationResponse> Data() const override { return data; }

    std::shared_ptr<Responses::InitializationResponse> data = std::make_shared<Responses::InitializationResponse>();
    Platform::TaskCompletionSource<void> background;

private:
    Platform::Task<> Note(const std::string& what)
    {
        _journal.push_back(what);
        return Platform::Task<>::CompletedTask();
    }
    Journal& _journal;
};

class Events final : public Drapo::Tests::GameEventsStub
{
public:
    explicit Events(Journal& journal) : _journal(journal) {}
    void TrackLaunch() override { _journal.push_back("launch"); }

private:
    Journal& _journal;
};

// Notes each registration and ignores the processor itself, which is why the fixture can pass null
// ones.
class Shop final : public Framework::Shop::IShopProcessorRegister
{
public:
    explicit Shop(Journal& journal) : _journal(journal) {}
    void Register(std::shared_ptr<Framework::Shop::IShopItemProcessor>) override { _journal.push_back("processor"); }

private:
    Journal& _journal;
};

// Takes both daily bonus roles, so the journal shows in which order the two are given the gifts.
class DailyBonus final : public Drapo::Api::DailyBonus::IDailyBonusScheduler,
                         public Drapo::Api::DailyBonus::IDailyBonusService
{
public:
    explicit DailyBonus(Journal& journal) : _journal(journal) {}
    void FocusHasChanged(bool) override {}
    void UpdateModel(const Platform::Nullable<std::vector<GiftResponse>>& gifts) override
    {
        // A null list and an empty one both read as 0, so this entry shows that the call was made,
        // not which of the two was passed.
        _journal.push_back("scheduler " + std::to_string(gifts.IsNull() ? 0 : gifts.Get().size()));
    }
    void UpdateGiftModel(const Platform::Nullable<std::vector<GiftResponse>>& gifts) override
    {
        _journal.push_back("gifts " + std::to_string(gifts.IsNull() ? 0 : gifts.Get().size()));
    }
    Platform::Rx::Observable<bool> DailyAvailability() const override { return _available.AsObservable(); }
    bool CurrentDailyAvailability() const override { return _available.Value(); }
    void SetDailyAvailability(bool available) override { _available.SetValue(available); }
    Platform::Rx::Observable<Platform::Unit> TimeReset() const override { return _reset.AsObservable(); }
    Platform::DateTime TimeToClaimDailyBonus() const override { return {}; }
    Platform::Rx::Observable<GiftList> DailyGift() const override { return _gifts.AsObservable(); }

private:
    Platform::Rx::ReactiveProperty<bool> _available{false};
    Platform::Rx::Subject<Platform::Unit> _reset;
    Platform::Rx::BehaviorSubject<GiftList> _gifts{nullptr};
    Journal& _journal;
};

class AsyncListener final : public Drapo::ApplicationLayer::API::IAsyncInitServicesCommandListener
{
public:
    explicit AsyncListener(Journal& journal) : _journal(journal) {}
    // Completes at once; the journal entry marks its place after the services' fan-out.
    Platform::Task<> InitializeAsync() override
    {
        _journal.push_back("async listener");
        return Platform::Task<>::CompletedTask();
    }

private:
    Journal& _journal;
};

// Builds the tutorial and default lists from one set of fakes, so that the same steps can be
// compared in both orders.
class StartUpBootListsTest : public Support::FrameLoopTest
{
protected:
    StartUpBootListsTest()
    {
        StartUpBootLists::Services services;
        services.initializationService = initialization;
        services.initializationData = initialization;
        services.events = std::make_shared<Events>(journal);
        services.shopProcessors = std::make_shared<Shop>(journal);
        // Six null pointers: the count is what matters, as each one leaves one line in the
        // journal.
        services.makeShopProcessors = [] { return std::vector<std::shared_ptr<Framework::Shop::IShopItemProcessor>>(6); };
        services.asyncInitializationListeners = {std::make_shared<AsyncListener>(journal)};
        // The same object fills both roles, so both updates land in one journal.
        services.dailyBonusScheduler = bonus;
        services.dailyBonuses = bonus;
        lists = std::make_shared<StartUpBootLists>(std::move(services));
    }
    // The journal of the named steps, run in list order.
    Journal RunNamed(const BootSequence& list, const std::vector<std::string>& names)
    {
        // Filled by walking the list and not the names, so the order that is checked comes from
        // the list under test.
        BootSequence chosen;
        for (const auto& step : list)
            if (std::find(names.begin(), names.end(), step.Message) != names.end())
                chosen.push_back(step);
        // Drops what an earlier call left, since a test runs both lists on the same fixture.
        journal.clear();
        auto result = RunSteps(loop, chosen);
        if (result.failure)
            std::rethrow_exception(result.failure);
        // Returns a copy, which a later run does not change.
        return journal;
    }

    Journal journal;
    std::shared_ptr<Initialization> initialization = std::make_shared<Initialization>(journal);
    std::shared_ptr<DailyBonus> bonus = std::make_shared<DailyBonus>(journal);
    std::shared_ptr<StartUpBootLists> lists;
};

TEST_F(StartUpBootListsTest, ProcessorsAreRegisteredWhereEachListSaysAndAnEmptyGiftListIsPassedOn)
{
    const std::vector<std::string> named = {"Initializing daily bonus", "Initializing app services", "Tracking launch event"};
    // What the app services step leaves behind in either list: six registrations, then the
    // fan-out, then the asynchronous listener.
    const Journal services = {"processor", "processor", "processor", "processor", "processor", "processor", "fan-out",
                              "async listener"};
    // Default: after the daily bonus, before the launch event.
    Journal expected = {"scheduler 0", "gifts 0"};
    // Gives 2 bonus entries, 8 for the services and 1 for the launch, so an extra or missing call
    // fails the comparison.
    expected.insert(expected.end(), services.begin(), services.end());
    expected.push_back("launch");
    EXPECT_EQ(RunNamed(lists->BuildDefault(), named), expected);
    // Tutorial: after the launch event (and before the tutorial scene loads).
    expected = {"launch"};
    expected.insert(expected.end(), services.begin(), services.end());
    // The bonus moves from the front to the end, although both runs were given the names in the
    // same order.
    expected.insert(expected.end(), {"scheduler 0", "gifts 0"});
    EXPECT_EQ(RunNamed(lists->BuildTutorial(), named), expected);

    auto tutorial = Messages(lists->BuildTutorial());
    // Compares places within one list; if the services step were missing, the search would give
    // the end and the check would fail.
    EXPECT_LT(std::find(tutorial.begin(), tutorial.end(), "Initializing app services"),
              std::find(tutorial.begin(), tutorial.end(), "Loading challenges scene"));
    EXPECT_LT(std::find(tutorial.begin(), tutorial.end(), "Hide loader"),
              std::find(tutorial.begin(), tutorial.end(), "Initializing TapJoy"));
}

TEST_F(StartUpBootListsTest, TheBackgroundRequestIsStartedNotAwaited)
{
    // Kept in a variable because the step below is a reference into it.
    auto tutorial = lists->BuildTutorial();
    const auto& last = tutorial.back();
    EXPECT_EQ(last.Message, "Start loading init request on background");
    // It completes at once although the request runs on.
    EXPECT_TRUE(last.AsyncAction().IsCompleted());
}

// ---- The background list

class RateUs final : public Drapo::Api::RateUs::IRateUsService, public Drapo::Api::RateUs::IRateUsProperties
{
public:
    Platform::Task<> ShowRateUsOnSubmit() override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> ShowRateUsOnLevelUp() override { return Platform::Task<>::CompletedTask(); }
    const Drapo::Api::RateUs::RateUsModel& Model() const override { return model; }
    IRateUsProperties& RateUsProperties() override { return *this; }
    // Checks its arguments on the spot and answers with accepts. It leaves the counter alone, so
    // any growth comes from the list under test.
    bool ShowPopup(bool native, Drapo::Api::RateUs::RateUsPlacementType placement) override
    {
        ++shows;
        EXPECT_EQ(native, model.OnStart.Native);
        EXPECT_EQ(placement, Drapo::Api::RateUs::RateUsPlacementType::OnAppStart);
        return accepts;
    }
    int StartCounterPrefs() const override { return counter; }
    void SetStartCounterPrefs(int value) override { counter = value; }

    Drapo::Api::RateUs::RateUsModel model;
    bool accepts = true;
    int counter = 0;
    int shows = 0;
};

// A message history that tests fill and edit directly through log.
class History final : public Drapo::Api::Messaging::IMessagingHistory
{
public:
    const std::vector<Drapo::Api::Messaging::MessageLog>& MessageHistory() const override { return log; }
    // Takes an optional map, so a message with no data at all can be told from one with other
    // keys.
    void Add(std::optional<std::map<std::string, std::string>> data)
    {
        Drapo::Api::Messaging::MessageLog entry;
        entry.MessageArgs.Data = std::move(data);
        log.push_back(std::move(entry));
    }
    std::vector<Drapo::Api::Messaging::MessageLog> log;
};

class Marketplace final : public Drapo::Api::Bank::IGCOWMarketplaceService
{
public:
    bool EnableBankButton() const override { return false; }
    void Initialize() override {}
    void Cleanup() override {}
    Platform::Task<> TryShowOnBootAsync() override { return Platform::Task<>::CompletedTask(); }
    void OpenMarketplace() override {}
    void FocusChange(bool) override {}
    // Reading the reminder uses it up: the first read gives true and the next gives false. The
    // count of reads therefore shows whether a step has spent it.
    bool ShouldShowOnBoot() override
    {
        ++reads;
        return std::exchange(reminder, false);
    }
    bool reminder = false;
    int reads = 0;
};

// Plays both the level-up dialog and the blocker in one journal. Every call completes at once, so
// the entries follow the order in which the list makes the calls.
class RewardDialogs final : public Drapo::ApplicationLayer::Levels::IBulkLevelupDialogs,
                            public Drapo::ApplicationLayer::Loading::IUIBlockerDialogs
{
public:
    explicit RewardDialogs(Journal& journal) : _journal(journal) {}
    Platform::Task<> ShowBulkLevelup() override { return Note("bulk levelup shown"); }
    bool IsBulkLevelupShown() const override { return true; }
    Platform::Task<> WaitForBulkLevelupClosed() override { return Note("bulk levelup closed"); }
    Platform::Task<> ShowUIBlocker() override { return Note("blocker shown"); }
    Platform::Task<> HideUIBlocker() override { return Note("blocker hidden"); }

private:
    Platform::Task<> Note(const std::string& what)
    {
        _journal.push_back(what);
        return Platform::Task<>::CompletedTask();
    }
    Journal& _journal;
};

// The tests set an expectation on ClaimLevelRewards; the other claims are there for the interface.
class Rewards : public Drapo::Shared::IServerRewards
{
public:
    MOCK_METHOD(Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>, ClaimChallengeRewards,
                (std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimChallengeRewardsRequest>), (override));
    MOCK_METHOD(Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>, ClaimLevelRewards,
                (std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest>), (override));
    MOCK_METHOD(Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>, ClaimUserStarPassRewards,
                (std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimStarPassRewardsRequest>), (override));
    MOCK_METHOD(Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>, ClaimStreakReward,
                (std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimStreakRewardRequest>), (override));
};

class Synchronizer final : public Drapo::ApplicationLayer::Sync::ISyncService
{
public:
    explicit Synchronizer(Journal& journal) : _journal(journal) {}
    // Notes that a sync took place, not what was in it.
    void Sync(std::shared_ptr<const Drapo::Shared::Models::Events::DrapoEvents>) override { _journal.push_back("synced"); }

private:
    Journal& _journal;
};

// Holds the services without building the list, so a test can still add or replace some before it
// makes one.
class BackgroundBootListTest : public Support::FrameLoopTest
{
protected:
    BackgroundBootListTest()
    {
        auto made = ServiceTests::RecordingLog::Make();
        log = made.first;
        services.logger = made.second;
        services.rateUs = rateUs;
        services.messages = history;
        services.initializationData = initialization;
        services.zudaMarketplaceService = marketplace;
        services.bulkLevelupDialogs = dialogs;
        services.uiBlockerDialogs = dialogs;
        services.serverRewards = rewards;
        services.synchronizer = std::make_shared<Synchronizer>(journal);
    }
    void Run(BackgroundBootList& list, const std::string& message)
    {
        // Built anew for each run and kept in a variable, since StepNamed returns a reference into
        // it.
        auto steps = list.Build();
        auto result = RunSteps(loop, {StepNamed(steps, message)});
        if (result.failure)
            std::rethrow_exception(result.failure);
    }

    Journal journal;
    std::shared_ptr<ServiceTests::RecordingLog> log;
    std::shared_ptr<RateUs> rateUs = std::make_shared<RateUs>();
    std::shared_ptr<History> history = std::make_shared<History>();
    std::shared_ptr<Initialization> initialization = std::make_shared<Initialization>(journal);
    std::shared_ptr<Marketplace> marketplace = std::make_shared<Marketplace>();
    std::shared_ptr<RewardDialogs> dialogs = std::make_shared<RewardDialogs>(journal);
    std::shared_ptr<NiceMock<Rewards>> rewards = std::make_shared<NiceMock<Rewards>>();
    // A test must fill in what it needs before it passes this to a list.
    BackgroundBootList::Services services;
};

TEST_F(BackgroundBootListTest, TheStartCounterGrowsOnlyWithAShownPrompt)
{
    // One start of the app: the settings and counter going in, then the number of prompts and the
    // counter expected after.
    struct Case
    {
        const char* name;
        bool active;
        int counter;
        bool accepts;
        int shows;
        int counterAfter;
    };
    // With a limit of 3, a counter of 0 allows the prompt and becomes 1 if it was shown. A
    // declined prompt is asked for once but leaves 0, and a counter already at 3 asks for none.
    for (const auto& c : std::vector<Case>{{"shown", true, 0, true, 1, 1},
                                           {"declined", true, 0, false, 1, 0},
                                           {"switched off", false, 0, true, 0, 0},
                                           {"count reached", true, 3, true, 0, 3}})
    {
        SCOPED_TRACE(c.name);
        rateUs->model.OnStart.Active = c.active;
        rateUs->model.OnStart.Native = true;
        rateUs->model.StartCount = 3;
        rateUs->counter = c.counter;
        rateUs->accepts = c.accepts;
        // The fake is shared by all cases, so its count has to start from zero in each.
        rateUs->shows = 0;
        BackgroundBootList list(services, {});
        Run(list, "Showing rate us popup");
        EXPECT_EQ(rateUs->shows, c.shows);
        EXPECT_EQ(rateUs->counter, c.counterAfter);
    }
}

TEST_F(BackgroundBootListTest, OnlyTheFirstPushThatNamesADialogCounts)
{
    Journal opened;
    // The table of dialogs that a push may open; a name that is not in it opens nothing.
    BackgroundBootList::ExternalDialogs allowed = {
        {"Gift", [&](const std::shared_ptr<Framework::Dialogs::DialoguesSystem>&) {
             opened.push_back("Gift");
             return Platform::Task<>::CompletedTask();
         }}};
    // Entries without data or without the key are passed over.
    history->Add(std::nullopt);
    history->Add(std::map<std::string, std::string>{{"other", "x"}});
    // The first entry to carry the key, though its name is not in the table.
    history->Add(std::map<std::string, std::string>{{"dialog_class", "Unknown"}});
    history->Add(std::map<std::string, std::string>{{"dialog_class", "Gift"}});
    BackgroundBootList list(services, allowed);
    Run(list, "Handle externally called dialogs");
    // The search stopped at Unknown and did not go on to Gift, which the table does allow.
    EXPECT_TRUE(opened.empty());

    // Index 2 is the Unknown entry, after the one without data and the one with another key, so
    // Gift now comes first.
    history->log.erase(history->log.begin() + 2);
    // The same list is used again, so the history must be read when the step runs and not when the
    // list is made.
    Run(list, "Handle externally called dialogs");
    EXPECT_THAT(opened, ElementsAre("Gift"));
    // The game's own table opens nothing so far.
    EXPECT_TRUE(BackgroundBootList::ExternallyCalledDialogs().empty());
}

TEST_F(BackgroundBootListTest, UnclaimedRewardsAreClaimedInOneRequestAndTheMarketplaceReminderIsKept)
{
    Drapo::Shared::Models::Rewards::Responses::UserRewardModel first, second;
    first.Id = 11;
    second.Id = 12;
    initialization->data->NonClaimedLevelRewards = {first, second};
    // Both reasons to show the dialog are set, to see that the pending rewards take precedence.
    marketplace->reminder = true;
    std::vector<int> claimed;
    // Exactly one request is allowed, so claiming the two rewards one by one would fail.
    EXPECT_CALL(*rewards, ClaimLevelRewards(testing::_))
        .WillOnce([&](std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest> request) {
            // Copied out because the request ends with the call.
            claimed = *request->LevelRewardIds;
            journal.push_back("claim");
            Drapo::Shared::Models::Events::DrapoEvents events;
            // The reply names item 21, which the cache below prices at 15; that is how the
            // expected purchase report gets its numbers.
            events.AddedClothesIds = std::vector<int>{21};
            return Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>::FromResult(std::move(events));
        });
    // The claimed items are reported as bought, with no challenge selected.
    auto gameEvents = std::make_shared<Support::Fakes::FakeGameEvents>();
    auto cache = std::make_shared<Support::Fakes::FakeCacheService>();
    Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel dress;
    dress.Id = 21;
    dress.Price = 15;
    cache->Add(dress);
    // Set before the list is built below, since the list is given the services at that point.
    services.gameEvents = gameEvents;
    services.cache = cache;
    BackgroundBootList list(services, {});
    Run(list, "Handling gcow reward after incorrect reboot in bank");
    Run(list, "Handling not claimed rewards");
    // With rewards still pending, the bank step leaves the reminder unread. Since reading uses it
    // up, it is still there for a later run.
    EXPECT_EQ(marketplace->reads, 0);
    // Both ids travel in the one request, in the order of the data.
    EXPECT_THAT(claimed, ElementsAre(11, 12));
    // The blocker covers the claim and is hidden once the reply is in. The sync waits until the
    // dialog has been closed.
    EXPECT_THAT(journal, ElementsAre("blocker shown", "bulk levelup shown", "claim", "blocker hidden",
                                     "bulk levelup closed", "synced"));
    // The report gives -1 where no challenge is selected, then the item's price of 15, with its
    // id, price and currency as lists.
    EXPECT_THAT(gameEvents->calls.All(),
                ElementsAre("TrackBoughtChallengeClothes(-1, 15, 0, clothes_id=[21]; clothes_price=[15]; "
                            "clothes_currency=[\"diamond\"])"));

    // Nothing pending and no reminder: nothing shows.
    journal.clear();
    // An empty value rather than an empty list: the data holds no rewards at all.
    initialization->data->NonClaimedLevelRewards = Platform::EmptyValue;
    marketplace->reminder = false;
    Run(list, "Handling gcow reward after incorrect reboot in bank");
    Run(list, "Handling not claimed rewards");
    // With nothing pending the bank step does read the reminder, once; it is false, so nothing is
    // shown.
    EXPECT_EQ(marketplace->reads, 1);
    EXPECT_TRUE(journal.empty());

    // With only the reminder, the bulk level-up dialog shows and is waited for.
    marketplace->reminder = true;
    Run(list, "Handling gcow reward after incorrect reboot in bank");
    // Nothing is claimed on this path, so there is no blocker, no request and no sync.
    EXPECT_THAT(journal, ElementsAre("bulk levelup shown", "bulk levelup closed"));
}

} // namespace
