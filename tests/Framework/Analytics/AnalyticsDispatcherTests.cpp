/*
 * Checks how analytics calls travel from one dispatcher to its sinks, and how the Firebase sink
 * and the installer fit into that path. The dispatcher tests use sinks that append to one shared
 * journal, so the order of initializations, events and disposals across sinks can be compared as a
 * single list. Log lines are collected separately by a recording handler. The Firebase sink is
 * tested against a recording SDK and a start-up that holds registered services until InstallAll is
 * called, which makes the time before installation visible. The last test resolves the bound
 * services from a container and runs the required order: install the bindings, start, initialize,
 * install the held services, then log.
 */
#include "Framework/Analytics/AnalyticsInstaller.h"
#include "Analytics/GooglePubSub/PubSubSinkStandIns.h"
#include "Framework/Analytics/AppTacking.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/IAppsFlyerConversionConfig.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/ICollectLudorAnalytics.h"
#include "Framework/Analytics/AppsFlyerAnalytics/IAttributionCallbacks.h"
#include "Framework/Messaging/MessagingTokenService.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Support/Engine/EngineLoop.h"
#include "Framework/Analytics/CompositeAnalytics.h"
#include "Framework/Analytics/FirebaseAnalyticService.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/FrameworkTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace
{

using Drapo::Api::Analytics::AnalyticProvider;
using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::AnalyticsValue;
using Drapo::Api::Analytics::FilteringType;
using Drapo::Api::Analytics::IDefaultEventModel;
using Drapo::Api::Analytics::TrackingStatus;
using Framework::Analytics::CompositeAnalytics;
using Framework::Analytics::FirebaseAnalyticService;
using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

// Carries no data, because the tests look at whether a default event arrives and not at what it
// contains.
struct PurchaseModel final : IDefaultEventModel
{
};

// A sink that writes what reaches it into the journal under its name; a test may make it throw
// from an event or hold or fail its initialization.
class RecordingSink final : public Framework::Analytics::BaseAnalytics, public Platform::IDisposable
{
public:
    // The journal is kept by reference and shared between sinks, so it has to outlive them.
    RecordingSink(Journal& journal, std::string name, AnalyticProvider provider)
        : _journal(journal), _name(std::move(name)), _provider(provider)
    {
    }

    AnalyticProvider Provider() const override { return _provider; }
    Platform::Task<> Initialize() override
    {
        // Written before the outcome is chosen, so a held or failed initialization still leaves
        // its entry. When both flags are set, failing wins over holding.
        _journal.push_back(_name + " init");
        if (failInit)
            return Platform::Task<>::FromException(std::make_exception_ptr(Platform::IOException("sink broke")));
        if (!holdInit)
            return Platform::Task<>::CompletedTask();
        // Each held initialization gets a new completion source, since one that has been completed
        // cannot serve a second run. The test ends the wait through this member.
        pending.emplace();
        return pending->Task();
    }
    void Dispose() override { _journal.push_back(_name + " disposed"); }

    bool throwOnEvent = false;
    bool failInit = false;
    bool holdInit = false;
    // Empty until an initialization has been held, so it may be dereferenced only after that.
    std::optional<Platform::TaskCompletionSource<>> pending;
    // Kept to compare addresses, not contents. The sink does not own the map, and the pointer is
    // good only while the caller's map lives.
    const AnalyticsParameters* lastMap = nullptr;

protected:
    // Reached after the filter has let the event through, so a missing journal entry means the
    // event was filtered out or never got this far.
    void LogDefaultEventInternal(const IDefaultEventModel&) override
    {
        _journal.push_back(_name + " default");
        // Thrown after the entry is written, so the journal also names the sink that broke the
        // chain.
        if (throwOnEvent)
            throw Platform::InvalidOperationException("sink threw");
    }
    void LogEventInternal(const std::string& name, const AnalyticsParameters* map) override
    {
        _journal.push_back(_name + " " + name);
        lastMap = map;
        if (throwOnEvent)
            throw Platform::InvalidOperationException("sink threw");
    }

private:
    Journal& _journal;
    std::string _name;
    AnalyticProvider _provider;
};

// An analytics sink that only initializes, to tell the dispatcher's disposal apart.
class PlainSink final : public Framework::Analytics::BaseAnalytics
{
public:
    AnalyticProvider Provider() const override { return AnalyticProvider::Amplitude; }
    Platform::Task<> Initialize() override { return Platform::Task<>::CompletedTask(); }

protected:
    void LogDefaultEventInternal(const IDefaultEventModel&) override {}
    void LogEventInternal(const std::string&, const AnalyticsParameters*) override {}
};

// Turns SDK calls into short strings in one list, so tests can compare their order as well as
// their arguments.
class RecordingFirebaseAnalytics final : public Drapo::Api::Firebase::IFirebaseAnalytics
{
public:
    // The installed sink uses this name for its sign-up property, which is why "sign_up_method"
    // appears in the expected calls.
    std::string UserPropertySignUpMethod() const override { return "sign_up_method"; }
    void SetAnalyticsCollectionEnabled(bool enabled) override
    {
        calls.push_back(std::string("collection ") + (enabled ? "on" : "off"));
    }
    void SetUserId(const std::string& userId) override { calls.push_back("user " + userId); }
    void SetUserProperty(const std::string& name, const std::string& property) override
    {
        calls.push_back("property " + name + "=" + property);
    }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override
    {
        // Records the number of parameters, not their values. An event logged with a null map
        // therefore shows as (0), because this interface takes a reference and an empty map
        // arrives.
        calls.push_back("event " + name + " (" + std::to_string(parameters.size()) + ")");
    }

    Journal calls;
};

// The start-up as far as a registered service sees it: kept until the test installs them.
class HeldInitializer final : public Drapo::Api::Firebase::IFirebaseServicesInitializer
{
public:
    bool InitializationFailed() const override { return false; }
    Platform::Task<> AddInstaller(std::shared_ptr<Drapo::Api::Firebase::IFirebaseService> service) override
    {
        // Registering finishes at once without installing anything, so a sink's Initialize can
        // complete while the sink is still not installed.
        services.push_back(std::move(service));
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> Initialize() override { return Platform::Task<>::CompletedTask(); }
    // Installs what waits and lets go of it, as the start-up does.
    void InstallAll()
    {
        // The list is emptied before the walk. A service that registers again during Install
        // cannot disturb the loop, and a second InstallAll does not install the same services
        // twice.
        const auto waiting = std::exchange(services, {});
        // A fatal check here leaves only this helper; the calling test goes on after it.
        for (const auto& service : waiting)
            ASSERT_TRUE(service->Install().IsCompletedSuccessfully());
    }

    std::vector<std::shared_ptr<Drapo::Api::Firebase::IFirebaseService>> services;
};

// A profile bridge that never raises an id.
class SilentBridge final : public Drapo::Api::Analytics::IAppsFlyerAnalyticBridge
{
public:
    void SetAppsFlyerCustomerUserId() override {}
    // The handler is dropped and an empty subscription is returned, so there is nothing to detach
    // later.
    Platform::Disposable ProfileIdReceived(ProfileIdHandler) override { return {}; }
};

class AnalyticsDispatcherTest : public testing::Test
{
protected:
    AnalyticsDispatcherTest()
    {
        // The order of registration is the order of delivery that the tests expect: pubsub,
        // appsflyer, firebase.
        composite->RegisterPlatform(std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(pubSub))
            .RegisterPlatform(std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(appsFlyer))
            .RegisterPlatform(std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(firebase));
    }

    std::vector<std::string> Lines() const { return handler->Lines(); }

    // Declared before the sinks, which keep a reference to it. Members are destroyed in reverse
    // order, so the journal outlasts the fixture's own hold on them.
    Journal journal;
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    std::shared_ptr<Platform::Logger> logger = std::make_shared<Platform::Logger>(handler);
    std::shared_ptr<RecordingSink> pubSub = std::make_shared<RecordingSink>(journal, "pubsub", AnalyticProvider::PubSub);
    std::shared_ptr<RecordingSink> appsFlyer =
        std::make_shared<RecordingSink>(journal, "appsflyer", AnalyticProvider::AppsFlyer);
    std::shared_ptr<RecordingSink> firebase =
        std::make_shared<RecordingSink>(journal, "firebase", AnalyticProvider::Firebase);
    // Comes after the logger it is built with, since members are initialized in the order of
    // declaration.
    std::shared_ptr<CompositeAnalytics> composite = std::make_shared<CompositeAnalytics>(logger);
};

TEST_F(AnalyticsDispatcherTest, EachSinkAppliesTheFilterWithItsOwnProviderAfterTheDispatchersOwn)
{
    // Names all the providers used here, the dispatcher's own included. If the None filter or the
    // unknown one took any notice of the list, this would change the result.
    const std::vector<AnalyticProvider> every = {
        AnalyticProvider::Amplitude, AnalyticProvider::AppsFlyer, AnalyticProvider::CustomAnalytic,
        AnalyticProvider::Debug,     AnalyticProvider::Firebase,  AnalyticProvider::PubSub,
        AnalyticProvider::Composite};
    struct Case
    {
        const char* name;
        FilteringType filter;
        std::vector<AnalyticProvider> list;
        Journal reached;
    };
    // The filter is applied twice: first by the dispatcher as Composite, then by each sink under
    // its own provider. Including AppsFlyer alone therefore reaches nobody, as the dispatcher is
    // not in the list and stops the event. With Composite added, the event passes the dispatcher
    // and then only the AppsFlyer sink accepts it. The value 9 matches no filter and acts like
    // None.
    const std::vector<Case> cases = {
        {"exclude one sink", FilteringType::ExcludeServices, {AnalyticProvider::AppsFlyer}, {"pubsub ev", "firebase ev"}},
        {"exclude nothing", FilteringType::ExcludeServices, {}, {"pubsub ev", "appsflyer ev", "firebase ev"}},
        {"exclude the dispatcher", FilteringType::ExcludeServices, {AnalyticProvider::Composite}, {}},
        {"include without the dispatcher", FilteringType::IncludeServices, {AnalyticProvider::AppsFlyer}, {}},
        {"include with the dispatcher", FilteringType::IncludeServices,
         {AnalyticProvider::Composite, AnalyticProvider::AppsFlyer}, {"appsflyer ev"}},
        {"none over every provider", FilteringType::None, every, {"pubsub ev", "appsflyer ev", "firebase ev"}},
        {"none over an empty list", FilteringType::None, {}, {"pubsub ev", "appsflyer ev", "firebase ev"}},
        {"an unknown filter", static_cast<FilteringType>(9), every, {"pubsub ev", "appsflyer ev", "firebase ev"}},
    };
    const AnalyticsParameters map{{"level", AnalyticsValue(3)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        // The handler collects lines across all the cases, so each case is judged by the
        // difference.
        const auto linesBefore = Lines().size();
        composite->LogEvent("ev", &map, c.filter, c.list);
        EXPECT_EQ(journal, c.reached);
        // An event that the dispatcher itself stops writes no line either.
        EXPECT_EQ(Lines().size() - linesBefore, c.reached.empty() ? 0u : 1u) << "one information line per event sent";

        // Default events go through the same test.
        journal.clear();
        composite->LogDefaultEvent(PurchaseModel{}, c.filter, c.list);
        Journal defaults;
        // Each entry is taken by copy, as it is edited in place. In "pubsub ev" the three
        // characters from position 6 are replaced, which gives "pubsub default".
        for (auto reached : c.reached)
            defaults.push_back(reached.replace(reached.find(" ev"), 3, " default"));
        EXPECT_EQ(journal, defaults);
    }
    // Six of the eight cases reach at least one sink and write one line each; the other two,
    // stopped at the dispatcher, write none.
    EXPECT_EQ(Lines().size(), 6u) << "default events write no line";
}

TEST_F(AnalyticsDispatcherTest, EverySinkGetsTheSameMapThenOneLineNamesTheEventWithItsJson)
{
    // One value of each shape: integer, text, fraction, empty and a list with a gap. The JSON
    // keeps the order of insertion and writes both the empty value and the gap as null.
    AnalyticsParameters map;
    map.Add("level", AnalyticsValue(3));
    map.Add("outfit", AnalyticsValue("red dress"));
    map.Add("score", AnalyticsValue(1.5));
    map.Add("none", AnalyticsValue());
    map.Add("amounts", AnalyticsValue(std::vector<std::optional<int32_t>>{2, std::nullopt}));
    composite->LogEvent("level_up", &map, FilteringType::None, {});
    // Addresses are compared, so a copy made for any sink would fail here even with equal
    // contents.
    EXPECT_EQ(pubSub->lastMap, &map);
    EXPECT_EQ(appsFlyer->lastMap, &map);
    EXPECT_EQ(firebase->lastMap, &map);
    EXPECT_THAT(Lines(), ElementsAre("Log: CompositeAnalytics: [drapo] sendEvent level_up with properties "
                                     "{\"level\":3,\"outfit\":\"red dress\",\"score\":1.5,\"none\":null,"
                                     "\"amounts\":[2,null]}"));

    // A null map still reaches every sink, without a line.
    journal.clear();
    // Null is passed on as null, not replaced by an empty map. The line count stays at the one
    // from the first event.
    composite->LogEvent("app_open", nullptr, FilteringType::None, {});
    EXPECT_THAT(journal, ElementsAre("pubsub app_open", "appsflyer app_open", "firebase app_open"));
    EXPECT_EQ(firebase->lastMap, nullptr);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(AnalyticsDispatcherTest, AThrowingSinkStopsTheFanOutAndItsExceptionReachesTheCaller)
{
    // The middle sink throws, so one check covers both sides: the sink before it has its event
    // already, and the one after it gets nothing.
    appsFlyer->throwOnEvent = true;
    const AnalyticsParameters map{{"k", AnalyticsValue(1)}};
    EXPECT_THROW(composite->LogEvent("ev", &map, FilteringType::None, {}), Platform::InvalidOperationException);
    EXPECT_THAT(journal, ElementsAre("pubsub ev", "appsflyer ev"));
    // The line is written after all sinks have been served, so an exception on the way leaves the
    // event unlogged.
    EXPECT_THAT(Lines(), IsEmpty()) << "no information line";

    journal.clear();
    EXPECT_THROW(composite->LogDefaultEvent(PurchaseModel{}, FilteringType::None, {}),
                 Platform::InvalidOperationException);
    EXPECT_THAT(journal, ElementsAre("pubsub default", "appsflyer default"));
}

TEST_F(AnalyticsDispatcherTest, SinksInitializeOneAfterAnotherAndAFailureLeavesTheRestUninitialized)
{
    // Holding the first sink shows that the initializations run in sequence. Were they started
    // together, the journal would have three entries at once.
    pubSub->holdInit = true;
    auto initialization = composite->Initialize();
    EXPECT_THAT(journal, ElementsAre("pubsub init")) << "the next starts only when the previous has completed";
    EXPECT_FALSE(initialization.IsCompleted());
    // Completing the first sink runs the other two within this call, so the result can be checked
    // on the next line.
    pubSub->pending->SetResult();
    EXPECT_TRUE(initialization.IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("pubsub init", "appsflyer init", "firebase init"));

    // Again at a reboot, and this time the first sink fails.
    journal.clear();
    pubSub->holdInit = false;
    pubSub->failInit = true;
    // The failure arrives in the returned task, not as an exception from the call. The two sinks
    // after the failing one are not started.
    auto failed = composite->Initialize();
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(failed.Exception()), Platform::IOException);
    EXPECT_THAT(journal, ElementsAre("pubsub init"));
}

TEST_F(AnalyticsDispatcherTest, DisposalEndsTheRegisteredSinksThatAreDisposable)
{
    // This sink is not disposable, so disposal has to pass over it without harm. It has no journal
    // entry of its own.
    composite->RegisterPlatform(std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(std::make_shared<PlainSink>()));
    // Once unregistered, a sink is no longer the dispatcher's to dispose, so "pubsub disposed"
    // must be missing from the journal.
    composite->UnregisterPlatform(std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(pubSub));
    composite->Dispose();
    EXPECT_THAT(journal, ElementsAre("appsflyer disposed", "firebase disposed"));
}

// Tests the Firebase sink without a dispatcher. The start-up is held, so each test decides when
// the sink becomes installed.
class FirebaseSinkTest : public testing::Test
{
protected:
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the start of the line, so a line
        // that mentions a warning further on is not counted.
        for (const auto& line : handler->Lines())
            if (line.rfind("Warning: ", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    std::shared_ptr<RecordingFirebaseAnalytics> sdk = std::make_shared<RecordingFirebaseAnalytics>();
    std::shared_ptr<HeldInitializer> initializer = std::make_shared<HeldInitializer>();
    // Declared last because its initializer uses the three members above.
    std::shared_ptr<FirebaseAnalyticService> sink =
        std::make_shared<FirebaseAnalyticService>(sdk, initializer, std::make_shared<Platform::Logger>(handler));
};

TEST_F(FirebaseSinkTest, EventsAndPropertiesBeforeItsInstallAreDroppedForGood)
{
    const AnalyticsParameters map{{"k", AnalyticsValue(1)}};
    sink->LogEvent("early", &map, FilteringType::None, {});
    sink->Set("tier", AnalyticsValue(2));
    sink->Unset("tier");
    // The event and the Set before installation disappear without a word; Unset warns in any
    // state, because its warning does not depend on the SDK.
    EXPECT_THAT(Warnings(), ElementsAre("Warning: FirebaseAnalytic: IUserPropertyService Unset function set tier "
                                        "property empty value"))
        << "the warning is written before the install too";

    // Initialize only hands the sink to the start-up. It completes although the SDK has not been
    // touched.
    ASSERT_TRUE(sink->Initialize().IsCompletedSuccessfully());
    ASSERT_EQ(initializer->services.size(), 1u) << "registered with the start-up";
    EXPECT_EQ(initializer->services[0], sink);
    EXPECT_THAT(sdk->calls, IsEmpty()) << "nothing before the start-up installs it";

    initializer->InstallAll();
    sink->LogEvent("late", &map, FilteringType::None, {});
    sink->LogEvent("no_map", nullptr, FilteringType::None, {});
    sink->LogEvent("skipped", &map, FilteringType::ExcludeServices, {AnalyticProvider::Firebase});
    sink->LogDefaultEvent(PurchaseModel{}, FilteringType::None, {});
    // The first two calls come from the installation itself. Then the event with a map counts 1
    // and the one without counts 0. The event that excludes Firebase and the default event leave
    // no trace.
    EXPECT_THAT(sdk->calls, ElementsAre("collection on", "property sign_up_method=Google", "event late (1)",
                                        "event no_map (0)"))
        << "the early event is not sent later; default events are not this sink's";
}

TEST_F(FirebaseSinkTest, PropertyOperationsOnceInstalled)
{
    // Registers the sink directly instead of going through Initialize, which leads to the same
    // held state.
    ASSERT_TRUE(initializer->AddInstaller(sink).IsCompletedSuccessfully());
    initializer->InstallAll();
    // Removes the two calls made by the installation, so the list below holds nothing but property
    // operations.
    sdk->calls.clear();

    sink->Set("vip", AnalyticsValue(true));
    sink->Set("level", AnalyticsValue(12));
    sink->Set("nothing", AnalyticsValue());
    sink->SetOnce("first_look", AnalyticsValue("gala"));
    sink->Append("looks", AnalyticsValue("gala"));
    sink->Add("coins", AnalyticsValue(5));
    sink->Unset("level");
    // Values are sent as text: true becomes "True" and an empty value becomes an empty string.
    // Unset also writes an empty string, so at the SDK it looks the same as setting an empty
    // value.
    EXPECT_THAT(sdk->calls, ElementsAre("property vip=True", "property level=12", "property nothing=",
                                        "property first_look=gala", "property level="))
        << "Append and Add never reach the SDK";
    // SetOnce does reach the SDK, but as a plain Set: a second call would overwrite the first,
    // hence the warning. Append and Add only warn.
    EXPECT_THAT(Warnings(),
                ElementsAre("Warning: FirebaseAnalytic: IUserPropertyService SetOnce function work as Set function",
                            "Warning: FirebaseAnalytic: IUserPropertyService Append function doesn't support",
                            "Warning: FirebaseAnalytic: IUserPropertyService Add function doesn't support",
                            "Warning: FirebaseAnalytic: IUserPropertyService Unset function set level property "
                            "empty value"));
}

TEST(AppTackingTest, AnswersNotSupportedOnThisPlatformAndCompletesAtOnce)
{
    Framework::Analytics::AppTacking tracking;
    EXPECT_TRUE(tracking.TryRequestAtt().IsCompletedSuccessfully());
    EXPECT_EQ(tracking.GetStatus(), TrackingStatus::PlatformNotSupport);
    // Pins the number as well as the name, so renumbering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(tracking.GetStatus()), -1);
    // Starts empty, so a callback that was never called differs from one that was given a status.
    // It is filled by the time RequestTracking returns.
    std::optional<TrackingStatus> heard;
    EXPECT_EQ(Framework::Analytics::AppTacking::RequestTracking([&](TrackingStatus s) { heard = s; }),
              TrackingStatus::PlatformNotSupport);
    EXPECT_EQ(heard, TrackingStatus::PlatformNotSupport);
    // The callback is optional: a null one is skipped and the status is still returned.
    EXPECT_EQ(Framework::Analytics::AppTacking::RequestTracking(nullptr), TrackingStatus::PlatformNotSupport);
}

TEST(AnalyticsInstallerTest, BindsOneDispatcherOverTheAttributionAndOutsideServicesSinksWithTheConversionSwitch)
{
    // The data folder and the loop are declared before the container, so they are destroyed after
    // it.
    Support::DataFolder data;
    Support::EngineLoop loop;
    auto sdk = std::make_shared<RecordingFirebaseAnalytics>();
    auto initializer = std::make_shared<HeldInitializer>();
    Platform::DI::DiContainer container;
    // The services the installer depends on are bound first, with recording or silent versions
    // where the test needs to look in, so the graph can be resolved once the container starts.
    container.Bind<Drapo::Api::Firebase::IFirebaseAnalytics>().FromInstance(sdk);
    container.Bind<Drapo::Api::Firebase::IFirebaseServicesInitializer>().FromInstance(initializer);
    container.Bind<Platform::ILogger>().FromInstance(
        std::make_shared<Platform::Logger>(std::make_shared<Support::RecordingHandler>()));
    container.Bind<Drapo::Api::Messaging::IMessagingTokenReceiver>().FromInstance(
        std::make_shared<Framework::Messaging::MessagingTokenService>());
    container.Bind<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge>().FromInstance(
        std::make_shared<SilentBridge>());
    container.Bind<Framework::Analytics::AppsFlyerAnalytics::AppsFlyerSettings>().FromInstance(
        std::make_shared<Framework::Analytics::AppsFlyerAnalytics::AppsFlyerSettings>(
            Framework::Analytics::AppsFlyerAnalytics::AppsFlyerSettings{"dev-key", "app-id"}));
    Support::BindPubSubSinkStandIns(container);
    container.Install<Framework::Analytics::AnalyticsInstaller>();
    container.Start();

    auto events = container.Resolve<Drapo::Api::Analytics::IAnalyticService>();
    auto properties = container.Resolve<Drapo::Api::Analytics::IUserPropertyService>();
    ASSERT_TRUE(events && properties);
    // The two interfaces are unrelated types, so both pointers are cast to the dispatcher before
    // they are compared. One shared object means that events and properties go through the same
    // set of sinks.
    EXPECT_EQ(dynamic_cast<CompositeAnalytics*>(events.get()), dynamic_cast<CompositeAnalytics*>(properties.get()));
    EXPECT_EQ(container.Resolve<Drapo::Api::Analytics::IAttRequest>()->GetStatus(), TrackingStatus::PlatformNotSupport);
    EXPECT_EQ(container.Resolve<Framework::Analytics::AppsFlyerAnalytics::IAttributionCallbacks>()->ObjectName(),
              "AF_Conversion");
    EXPECT_EQ(container.Resolve<Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::IAppsFlyerConversionConfig>()
                  ->RemoteConfigKey(),
              "AppsFlyerConversionConfig");
    auto collect =
        container.Resolve<Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::ICollectLudorAnalytics>();
    ASSERT_TRUE(collect);

    // Starts the attribution sink straight away, while the Firebase sink only registers itself.
    // Events logged before InstallAll would be dropped by the latter.
    ASSERT_TRUE(events->Initialize().IsCompletedSuccessfully());
    EXPECT_EQ(Platform::Sdk::AppsFlyer::AppsFlyer::Records().StartCount, 1) << "the attribution sink started";
    ASSERT_EQ(initializer->services.size(), 1u) << "the outside services' sink registered with the start-up";
    initializer->InstallAll();
    const AnalyticsParameters map{{"k", AnalyticsValue(1)}};
    // One event must arrive at both sinks: here it shows in the Firebase calls, and below as the
    // single event in the AppsFlyer records.
    events->LogEvent("ev", &map, FilteringType::None, {});
    properties->Set("vip", AnalyticsValue(false));
    EXPECT_THAT(sdk->calls, ElementsAre("collection on", "property sign_up_method=Google", "event ev (1)",
                                        "property vip=False"));
    ASSERT_EQ(Platform::Sdk::AppsFlyer::AppsFlyer::Records().Events.size(), 1u);
    auto answer = collect->ShouldCollectLudorAnalyticsAsync();
    // The answer is completed by the engine loop, so one step is run before the result is read.
    loop.Step();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_FALSE(answer.Result()) << "the organic install of the stand-in";
    // Disposed explicitly while the loop and the data folder still exist, so the services end with
    // both at hand.
    container.Dispose();
}

} // namespace
