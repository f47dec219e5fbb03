// The attribution sink over the SDK stand-in, and the conversion switch over its query.
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerDefaultEvents.h"
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerMobileAnalytics.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/AppsFlyerConversionConfig.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/EditorCollectLudorAnalytics.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/MobileCollectLudorAnalytics.h"
#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Framework/Messaging/MessagingTokenService.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/Json.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/Text/CultureScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Drapo::Api::Analytics::AnalyticProvider;
using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::AnalyticsValue;
using Drapo::Api::Analytics::FilteringType;
using Framework::Analytics::AppsFlyerAnalytics::AppsFlyerCallback;
using Framework::Analytics::AppsFlyerAnalytics::AppsFlyerMobileAnalytics;
using Framework::Analytics::AppsFlyerAnalytics::AppsFlyerSettings;
using Framework::Analytics::AppsFlyerAnalytics::IAppsFlyerAnalyticService;
using namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics;
using Platform::Sdk::AppsFlyer::AppsFlyer;
using Platform::Sdk::AppsFlyer::ConversionAnswer;
using testing::ElementsAre;
using testing::IsEmpty;

// A model type the default event factory has no mapping for. Logging it must send nothing, so the
// events test expects three sent events from its five log calls.
struct UnknownModel final : Drapo::Api::Analytics::IDefaultEventModel
{
};

// Replaces the bridge that hands profile ids to the sink. The sink subscribes through
// ProfileIdReceived, and a test then plays the sender with Raise.
class FakeBridge final : public Drapo::Api::Analytics::IAppsFlyerAnalyticBridge
{
public:
    // Does nothing, so an id reaches the subscribers only when a test calls Raise.
    void SetAppsFlyerCustomerUserId() override {}
    Platform::Disposable ProfileIdReceived(ProfileIdHandler handler) override
    {
        return _event.Add(std::move(handler));
    }
    void Raise(const std::string& id)
    {
        // The lambda holds the id by reference. That works as long as the handlers run before this
        // call returns, which the tests rely on as well, since they read the SDK records right
        // after Raise.
        _event.Raise([&id](const ProfileIdHandler& handler) { handler(id); });
    }

private:
    Platform::ListenerList<ProfileIdHandler> _event;
};

// Folds the state of a query into one text, so a test can compare pending, data, no data,
// cancellation and failure with a single EXPECT_EQ. An exception of another kind is not caught
// here and fails the calling test.
std::string OutcomeOf(Platform::Task<std::optional<std::string>>& query)
{
    // Checked before Result is touched, because a result can only be read from a finished task.
    if (!query.IsCompleted())
        return "pending";
    try
    {
        auto data = query.Result();
        // An engaged optional gives its text after "data ", so data "{}" reads "data {}", while an
        // empty optional reads "none". A query that finished without data is thereby told apart
        // from one that was cancelled.
        return data ? "data " + *data : "none";
    }
    catch (const Platform::OperationCanceledException&)
    {
        return "cancelled";
    }
    catch (const Platform::InvalidOperationException& e)
    {
        return std::string("failed: ") + Platform::ExceptionMessage(e);
    }
}

// Holds the collaborators that the sinks of one test share: recorded log, token service and
// bridge. Members are built in the order written, so the handler exists before the logger that
// takes it, and the data folder and engine loop outlive them all at tear-down.
class AttributionTest : public testing::Test
{
protected:
    // Builds a sink but does not start it: each test calls Initialize itself, so it can also act
    // before the start. The default settings carry both values the sink needs, and a test passes
    // others to get a sink that is off. Two sinks from one test share the same tokens, logger and
    // bridge.
    std::shared_ptr<AppsFlyerMobileAnalytics> MakeSink(AppsFlyerSettings settings = {"dev-key-1234567890abcd",
                                                                                     "id123"})
    {
        return std::make_shared<AppsFlyerMobileAnalytics>(
            std::make_shared<Framework::Analytics::AppsFlyerAnalytics::AppsFlyerDefaultEvents>(), tokens,
            logger, bridge, std::move(settings));
    }
    std::vector<std::string> Lines() const { return handler->Lines(); }

    Support::DataFolder data;
    Support::EngineLoop loop;
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    std::shared_ptr<Platform::Logger> logger = std::make_shared<Platform::Logger>(handler);
    std::shared_ptr<Framework::Messaging::MessagingTokenService> tokens =
        std::make_shared<Framework::Messaging::MessagingTokenService>();
    std::shared_ptr<FakeBridge> bridge = std::make_shared<FakeBridge>();
};

TEST_F(AttributionTest, StartSetsTheSdkUpAsksForTheConversionDataAndStoresTheConsentStatus)
{
    auto sink = MakeSink();
    // Asked before Initialize, when there is no conversion source to wait on. The query must not
    // hang for its five seconds, so its outcome is read without running a frame.
    auto early = sink->GetConversionDataAsync(Platform::TimeSpan::FromSeconds(5));
    EXPECT_EQ(OutcomeOf(early), "none") << "a query before the start answers none at once";
    EXPECT_THAT(Lines(),
                ElementsAre("Warning: AppsFlyerMobileAnalytics: Trying get conversion data but no get "
                            "conversion data task source is running"));

    ASSERT_TRUE(sink->Initialize().IsCompletedSuccessfully());
    const auto records = AppsFlyer::Records();
    EXPECT_EQ(records.IsDebug, false);
    EXPECT_THAT(records.Initializations,
                ElementsAre(std::pair<std::string, std::string>("dev-key-1234567890abcd", "id123")));
    EXPECT_EQ(records.StartCount, 1);
    EXPECT_THAT(records.AndroidIds, ElementsAre(Platform::Engine::Device::UniqueIdentifier()));
    EXPECT_THAT(records.ConversionDataRequests, ElementsAre("AF_Conversion"));
    // The object has the same name that was passed with the conversion data request, which is how
    // the SDK's answer finds its receiver.
    auto* callbackObject = Platform::Engine::GameObject::Find("AF_Conversion");
    ASSERT_NE(callbackObject, nullptr);
    EXPECT_NE(callbackObject->GetComponent<AppsFlyerCallback>(), nullptr);
    // The answer can arrive after a scene change, so the receiver has to sit in the scene that
    // survives loading.
    EXPECT_EQ(callbackObject->GetScene().Name(), Platform::Engine::SceneManager::DontDestroyOnLoadSceneName);

    const char* key = Framework::Storage::LocalStorageKeys::Ints::AppsFlyerTrackingStatus;
    auto query = sink->GetConversionDataAsync(Platform::TimeSpan::FromSeconds(5));
    loop.Step();
    EXPECT_EQ(Platform::Engine::PlayerPrefs::TryGetInt(key), -1)
        << "not supported here, stored at the first check";
    EXPECT_EQ(OutcomeOf(query), std::string("data ") + AppsFlyer::OrganicConversionData);
    // The trailing "False" is the result of the null check, so the line proves that a source was
    // waiting when the answer came.
    EXPECT_EQ(
        Lines().back(),
        "Log: AppsFlyerMobileAnalytics: ConversionData Success _getConversionDataTaskSource == null False");
    EXPECT_EQ(sink->GetStatus(), Drapo::Api::Analytics::TrackingStatus::PlatformNotSupport);
}

TEST_F(AttributionTest, EventsGoAsInvariantTextsWithoutTheirNullsAndDefaultEventsAsTheFactorysEvents)
{
    // German formatting writes a decimal comma. A sink that used the current culture would send
    // "1,5" for the price, where the SDK must get "1.5".
    Support::ScopedCulture culture("de-DE");
    auto sink = MakeSink();
    ASSERT_TRUE(sink->Initialize().IsCompletedSuccessfully());
    AnalyticsParameters map;
    map.Add("price", AnalyticsValue(1.5f));
    // A null value has no text to send. Six entries go in and five come out, with the others
    // keeping their order.
    map.Add("score", AnalyticsValue(nullptr));
    map.Add("ratio", AnalyticsValue(0.25));
    map.Add("level", AnalyticsValue(3));
    map.Add("vip", AnalyticsValue(true));
    map.Add("name", AnalyticsValue("Ann"));
    sink->LogEvent("buy", &map, FilteringType::None, {});
    // A null map is allowed and gives an event with no values.
    sink->LogEvent("bare", nullptr, FilteringType::None, {});
    // The filter names Firebase as the only service to include, so this sink has to skip the event
    // although it is running.
    sink->LogEvent("not for it", &map, FilteringType::IncludeServices, {AnalyticProvider::Firebase});
    sink->LogDefaultEvent(Framework::Analytics::DefaultEvents::Model::LoginModel{}, FilteringType::None, {});
    sink->LogDefaultEvent(UnknownModel{}, FilteringType::None, {});

    const auto events = AppsFlyer::Records().Events;
    ASSERT_EQ(events.size(), 3u) << "the filtered event and the model the factory does not map send nothing";
    EXPECT_EQ(events[0].Name, "buy");
    std::vector<std::string> texts;
    // The pairs are joined in the order the SDK received them, so the check covers order as well
    // as text. The boolean arrives as "True" with a capital.
    for (const auto& [k, v] : events[0].Values)
        texts.push_back(k + "=" + v);
    EXPECT_THAT(texts, ElementsAre("price=1.5", "ratio=0.25", "level=3", "vip=True", "name=Ann"));
    EXPECT_EQ(events[1].Name, "bare");
    EXPECT_TRUE(events[1].Values.empty());
    EXPECT_EQ(events[2].Name, "af_login");
}

TEST_F(AttributionTest, OnlyTheFirstTokenAndTheFirstProfileIdAfterTheStartReachTheSdk)
{
    // Sent before the sink exists, yet this is the token that must reach the SDK. A sink created
    // later still has to pick up a token that is already known.
    tokens->SendToken("push-token-1");
    auto sink = MakeSink();
    // Arrives before Initialize and is still ignored: the first token wins, not the latest one at
    // the time of the start.
    tokens->SendToken("push-token-2");
    // An id raised too early is dropped and not kept for later. It does not use up the single id
    // either, since "42" is still accepted after the start.
    bridge->Raise("7");
    EXPECT_THAT(AppsFlyer::Records().CustomerUserIds, IsEmpty()) << "an id before the start is not passed on";

    ASSERT_TRUE(sink->Initialize().IsCompletedSuccessfully());
    bridge->Raise("42");
    bridge->Raise("43");
    const auto records = AppsFlyer::Records();
    EXPECT_THAT(records.UninstallTokens, ElementsAre("push-token-1"));
    EXPECT_THAT(records.CustomerUserIds, ElementsAre("42"));
    // Push tokens are private to the device, so neither the used nor the ignored one may show up
    // in a log line.
    for (const auto& line : Lines())
        EXPECT_EQ(line.find("push-token"), std::string::npos) << line;
}

TEST_F(AttributionTest, ATimedOutQueryCancelsTheSourceForGoodAndAnSdkFailureFailsIt)
{
    AppsFlyer::SetConversionAnswer(ConversionAnswer::Silence);
    auto sink = MakeSink();
    ASSERT_TRUE(sink->Initialize().IsCompletedSuccessfully());
    auto query = sink->GetConversionDataAsync(Platform::TimeSpan::FromSeconds(5));
    // Three frames of 1000 ms make 3 s, under the limit of 5 s, so the query still waits. The next
    // three bring it to 6 s and past the limit.
    loop.Frames(3, 1000);
    EXPECT_EQ(OutcomeOf(query), "pending");
    loop.Frames(3, 1000);
    EXPECT_EQ(OutcomeOf(query), "cancelled");

    // Calls the receiver directly, as the SDK would with a late answer. The source is already
    // cancelled, so this must neither throw nor revive it.
    Platform::Engine::GameObject::Find("AF_Conversion")
        ->GetComponent<AppsFlyerCallback>()
        ->onConversionDataSuccess("{}");
    auto later = sink->GetConversionDataAsync(Platform::TimeSpan::FromSeconds(5));
    // No frame runs between the query and this check, so the cancellation comes from the state of
    // the source and not from a second wait.
    EXPECT_EQ(OutcomeOf(later), "cancelled")
        << "data after the time-out is dropped; later queries fail at once";

    // The next boot starts a new source; this time the SDK reports a failure.
    AppsFlyer::SetConversionAnswer(ConversionAnswer::Failure, "no network");
    // The same sink is initialized again. Without a fresh source the new query would come back as
    // "cancelled" and the failure text would never be seen.
    ASSERT_TRUE(sink->Initialize().IsCompletedSuccessfully());
    auto failing = sink->GetConversionDataAsync(Platform::TimeSpan::FromSeconds(5));
    loop.Step();
    EXPECT_EQ(OutcomeOf(failing), "failed: no network");
    EXPECT_EQ(
        Lines().back(),
        "Log: AppsFlyerMobileAnalytics: ConversionData Fail _getConversionDataTaskSource == null False");
}

TEST_F(AttributionTest, WithoutItsKeysTheSinkIsOffAndQueriesFailAtOnceAsTimedOut)
{
    tokens->SendToken("push-token-1");
    // One missing value is enough to switch the sink off, even though the other one is present.
    auto sink = MakeSink(AppsFlyerSettings{"dev-key-1234567890abcd", std::nullopt});
    ASSERT_TRUE(sink->Initialize().IsCompletedSuccessfully());
    // Ids, events and queries still arrive at a sink that is off. The checks below make sure that
    // none of them gets through to the SDK.
    bridge->Raise("42");
    const AnalyticsParameters map{{"level", AnalyticsValue(3)}};
    sink->LogEvent("ev", &map, FilteringType::None, {});
    auto query = sink->GetConversionDataAsync(Platform::TimeSpan::FromSeconds(5));
    // Differs on purpose from a query before the start, which answers "none". Here the query
    // counts as timed out, and the conversion switch turns that into true.
    EXPECT_EQ(OutcomeOf(query), "cancelled");
    // Gives work that was put off to a later frame the chance to run, so that the empty records
    // below mean something.
    loop.Step();

    const auto records = AppsFlyer::Records();
    EXPECT_FALSE(records.IsDebug);
    EXPECT_THAT(records.Initializations, IsEmpty());
    EXPECT_THAT(records.Events, IsEmpty());
    EXPECT_THAT(records.CustomerUserIds, IsEmpty());
    EXPECT_THAT(records.UninstallTokens, IsEmpty());
    EXPECT_THAT(records.ConversionDataRequests, IsEmpty());
    // Exactly one line: going off is reported once, and the calls made afterwards add nothing.
    ASSERT_EQ(Lines().size(), 1u);
    // A search from position 0 that must return 0 is a test for the beginning of the line; what
    // follows that text is left open.
    EXPECT_EQ(Lines()[0].rfind("Log: AppsFlyerMobileAnalytics: The attribution service is off", 0), 0u)
        << Lines()[0];
    EXPECT_EQ(Lines()[0].find("dev-key"), std::string::npos) << "no key is logged";
}

// A query answered as a test sets it.
class ScriptedQuery final : public IAppsFlyerAnalyticService
{
public:
    Platform::Task<std::optional<std::string>> GetConversionDataAsync(Platform::TimeSpan timeout) override
    {
        // Noted before the outcome is chosen, so failing queries are counted too and a test can
        // check both how often and with which limit it was asked.
        timeouts.push_back(timeout);
        // A set failure wins over data. Either way the task is complete on return, so the switch
        // under test needs no engine loop.
        if (failure)
            return Platform::Task<std::optional<std::string>>::FromException(failure);
        return Platform::Task<std::optional<std::string>>::FromResult(data);
    }

    std::optional<std::string> data;
    std::exception_ptr failure;
    std::vector<Platform::TimeSpan> timeouts;
};

// A missing or non-text media source gives false, as does one made of digits. A source outside the
// list gives false without a look at the campaign, and a listed one gives true only if the
// campaign carries the upper-case W2A marker. A time-out or an SDK failure gives true, since
// nothing is known about the origin then.
TEST(ConversionSwitchTest, AnswersFromTheMediaSourceAndCampaignOrTrueWhenTheOriginIsUnknown)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> data;
        std::exception_ptr failure;
        bool answer;
        const char* lastLine;
    };
    // The two failures that the switch turns into an answer. The real sink reports an SDK failure
    // with the second kind, as OutcomeOf shows.
    const auto timedOut = std::make_exception_ptr(Platform::TaskCanceledException());
    const auto failed = std::make_exception_ptr(Platform::InvalidOperationException("no network"));
    const std::vector<Case> cases = {
        {"listed with the marker", R"({"media_source":"partner_a","campaign":"spring_W2A_01"})", nullptr,
         true, "Log: ConversionDetails: mediaSource partner_a and campaign spring_W2A_01 is W2A"},
        {"listed without the marker", R"({"media_source":"partner_a","campaign":"spring"})", nullptr, false,
         "Log: ConversionDetails: mediaSource partner_a and campaign spring is not W2A"},
        {"marker in lower case", R"({"media_source":"partner_a","campaign":"spring_w2a_01"})", nullptr, false,
         "Log: ConversionDetails: mediaSource partner_a and campaign spring_w2a_01 is not W2A"},
        {"source differs in case", R"({"media_source":"Partner_A","campaign":"x_W2A_"})", nullptr, false,
         "Log: ConversionDetails: mediaSource Partner_A is not W2A"},
        {"unlisted: the campaign is not looked at", R"({"media_source":"other","campaign":"x_W2A_"})",
         nullptr, false, "Log: ConversionDetails: mediaSource other is not W2A"},
        {"all digits, even when listed", R"({"media_source":"12345","campaign":"x_W2A_"})", nullptr, false,
         "Log: ConversionDetails: media_source is digital 12345"},
        {"wide digits count as digits", "{\"media_source\":\"\xEF\xBC\x91\xD9\xA2\",\"campaign\":\"x_W2A_\"}",
         nullptr, false, "Log: ConversionDetails: media_source is digital \xEF\xBC\x91\xD9\xA2"},
        {"an empty source is all digits", R"({"media_source":"","campaign":"x_W2A_"})", nullptr, false,
         "Log: ConversionDetails: media_source is digital "},
        {"no media source", R"({"af_status":"Organic"})", nullptr, false,
         "Log: ConversionDetails: Do not found mediaSource"},
        {"a media source that is not a text", R"({"media_source":7,"campaign":"x_W2A_"})", nullptr, false,
         "Log: ConversionDetails: Do not found mediaSource"},
        {"data that is not JSON", std::string("not json"), nullptr, false,
         "Log: ConversionDetails: Do not found mediaSource"},
        {"no data at all", std::nullopt, nullptr, false, "Log: ConversionDetails: Do not found mediaSource"},
        {"time-out", std::nullopt, timedOut, true,
         "Log: MobileCollectLudorAnalytics: Operation Canceled by timeout - we do not get information from "
         "Appsflyer"},
        {"SDK failure", std::nullopt, failed, true,
         "Warning: MobileCollectLudorAnalytics: ConversionData from Appsflyer is failed. Error no network"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Catches what goes to the default log instead of the injected logger. It lives for one
        // round of the loop, so lines of one case do not leak into the next.
        Support::LogCapture defaultLog;
        auto handler = std::make_shared<Support::RecordingHandler>();
        auto config = std::make_shared<AppsFlyerConversionConfig>();
        // The list also holds the digit sources used by the cases, which proves that the digit
        // check comes before the lookup: "12345" is listed and still answers false. The middle
        // piece is an ordinary literal because escapes are not processed inside a raw string.
        config->UpdateModel(Platform::Text::Json::Deserialize<AppsFlyerConversionModel>(
            R"({"MediaSources":["partner_a","12345","",")"
            "\xEF\xBC\x91\xD9\xA2"
            R"("]})"));
        auto query = std::make_shared<ScriptedQuery>();
        query->data = c.data;
        query->failure = c.failure;
        MobileCollectLudorAnalytics decision(std::make_shared<Platform::Logger>(handler), config, query);

        auto answer = decision.ShouldCollectLudorAnalyticsAsync();
        // Holds for the failing cases as well: the switch handles those failures itself and
        // completes with true.
        ASSERT_TRUE(answer.IsCompletedSuccessfully());
        EXPECT_EQ(answer.Result(), c.answer);
        // Matches a list with exactly one entry, so the switch asks once, with a limit of five
        // seconds, and does not retry.
        ASSERT_THAT(query->timeouts, ElementsAre(Platform::TimeSpan::FromSeconds(5)));
        // The logger's lines come first and those of the default log after them. So front() is the
        // first line of the switch, and back() is the last default line if there is one, otherwise
        // the logger's own last line.
        std::vector<std::string> lines = handler->Lines();
        for (const auto& line : defaultLog.Lines())
            lines.push_back(std::string(Platform::LogTypeName(line.type)) + ": " + line.text);
        EXPECT_EQ(lines.front(), "Log: MobileCollectLudorAnalytics: Start collect conversionData");
        EXPECT_EQ(lines.back(), c.lastLine);
    }
}

TEST(ConversionSwitchTest, AnEmptyListAnswersFalseWheneverDataArrivedAndAnOtherFailureFailsTheTask)
{
    // Never updated, so this is the state before a remote configuration has arrived: the list is
    // empty and no source can match.
    auto config = std::make_shared<AppsFlyerConversionConfig>();
    EXPECT_EQ(config->RemoteConfigKey(), "AppsFlyerConversionConfig");
    EXPECT_THAT(config->Model().MediaSources, IsEmpty());
    auto query = std::make_shared<ScriptedQuery>();
    // A campaign with the marker, so only the empty list can be the reason for the false answer.
    query->data = R"({"media_source":"partner_a","campaign":"x_W2A_"})";
    auto logger = std::make_shared<Platform::Logger>(std::make_shared<Support::RecordingHandler>());
    MobileCollectLudorAnalytics decision(logger, config, query);
    auto answer = decision.ShouldCollectLudorAnalyticsAsync();
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_FALSE(answer.Result());

    // Neither a cancellation nor an InvalidOperationException, so the switch does not turn it into
    // true. The data set above stays in place but is not used, as the failure goes first.
    query->failure = std::make_exception_ptr(Platform::IOException("disk"));
    auto failing = decision.ShouldCollectLudorAnalyticsAsync();
    // The error is carried by the task; the call itself returns normally.
    EXPECT_TRUE(failing.IsFaulted());

    auto editor = EditorCollectLudorAnalytics().ShouldCollectLudorAnalyticsAsync();
    ASSERT_TRUE(editor.IsCompletedSuccessfully());
    EXPECT_FALSE(editor.Result());
}

TEST_F(AttributionTest, TheSwitchOverTheSinkAnswersTrueAfterFiveSecondsOfSilenceThenAtOnce)
{
    AppsFlyer::SetConversionAnswer(ConversionAnswer::Silence);
    auto sink = MakeSink();
    ASSERT_TRUE(sink->Initialize().IsCompletedSuccessfully());
    // Its list is empty, so data could only give false. The true answers below therefore come from
    // the missing answer and not from a match.
    MobileCollectLudorAnalytics decision(logger, std::make_shared<AppsFlyerConversionConfig>(), sink);
    auto first = decision.ShouldCollectLudorAnalyticsAsync();
    // Four seconds pass here and the switch still waits. Two more frames make it six, past its
    // limit of five.
    loop.Frames(4, 1000);
    EXPECT_FALSE(first.IsCompleted());
    loop.Frames(2, 1000);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result());
    auto second = decision.ShouldCollectLudorAnalyticsAsync();
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << "the source stays cancelled";
    EXPECT_TRUE(second.Result());

    auto off = MakeSink(AppsFlyerSettings{});
    ASSERT_TRUE(off->Initialize().IsCompletedSuccessfully());
    // The switch is a temporary that is gone after this statement, while its task is read below.
    // That works because the task is already complete when it is returned.
    auto unknown = MobileCollectLudorAnalytics(logger, std::make_shared<AppsFlyerConversionConfig>(), off)
                       .ShouldCollectLudorAnalyticsAsync();
    ASSERT_TRUE(unknown.IsCompletedSuccessfully()) << "a sink that is off gives no wait";
    EXPECT_TRUE(unknown.Result());
}

} // namespace
