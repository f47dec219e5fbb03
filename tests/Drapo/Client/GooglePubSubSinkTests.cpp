// The analytics sink of the cloud topic against the local server's publishing stand-in over TLS,
// with the bound publisher (which lives in this library, hence the tests' place).

#include "Drapo/Client/Implementations/GoogleEventPublisher.h"
#include "Drapo/Client/Implementations/GoogleTokenFactory.h"
#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubAnalytics.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubMessageQueue.h"
#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/Android/AndroidBuild.h"
#include "Platform/Text/Json.h"
#include "PubSubStandIn.h"
#include "Support/Crypto/TestKeys.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/LogCapture.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"
#include "Support/ScopedSetting.h"
#include "Support/Tasks/FrameLoop.h"
#include "Support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <regex>
#include <sys/stat.h>

using namespace Framework::Analytics::GooglePubSub;
using Drapo::Api::Analytics::AnalyticProvider;
using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::FilteringType;
using Platform::Engine::PlayerPrefs;
using Platform::Text::JsonValue;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// The same address goes into the credential's client_email and into the server's list of accounts.
// If the two differed, the server would find no public key for the account.
constexpr const char* Account = "sink@drapo-tests.invalid";

// One key pair serves the whole test process. The server is given the public half and the
// credential file the private half, so both calls must return the same pair; making it once also
// avoids repeating slow RSA generation.
const Support::RsaTestKeyPair& Keys()
{
    static const Support::RsaTestKeyPair keys = Support::GenerateRsaTestKeyPair();
    return keys;
}

// The server presents this certificate and the client is told to trust it, so it must be the same
// object on both sides. It is issued for 127.0.0.1.
const Support::SelfSignedCertificate& Certificate()
{
    static const Support::SelfSignedCertificate certificate = Support::MakeSelfSignedCertificate("127.0.0.1");
    return certificate;
}

// Supplies values the first test looks for again in a published message: "player-7" comes out as
// player_id and Android as device_type.
class FakeDevice final : public Framework::Device::IDeviceInformationProvider
{
public:
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return {"player-7", Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android, {}};
    }
};

// The address is known from the start and Fetch has nothing to wait for, so an event can carry
// ip_address at once.
class FakeExternalIP final : public Drapo::Api::ExternalIP::IExternalIPService
{
public:
    std::optional<std::string> GetExternalIPAddress() override { return address; }
    Platform::Task<> Fetch() override { return Platform::Task<>::CompletedTask(); }
    std::optional<std::string> address = "203.0.113.9";
};

// The absent advertising identifier is deliberate: it must reach the topic as an empty idfa, not
// as a missing member. The vendor identifier comes out as device_id.
class FakeIdentifiers final : public Drapo::Api::Identifiers::IIdentifierService
{
public:
    std::optional<std::string> GetAdvertisingIdentifier() override { return std::nullopt; }
    std::string GetVendorIdentifier() override { return "vendor-1"; }
};

// Carries nothing, because the sink is expected to drop a default event whatever it holds.
struct DefaultModel final : Drapo::Api::Analytics::IDefaultEventModel
{
};

// Joins the real sink, queue, token factory and publisher to a TLS server in the same process;
// device, identifiers, external address, feature flags and clock are fakes. The queue keeps its
// messages in PlayerPrefs, which are opened in a temporary folder for each test, so one test
// cannot see another's events.
class GooglePubSubSinkTest : public testing::Test
{
protected:
    GooglePubSubSinkTest()
    {
        PlayerPrefs::Open(folder.Path());
        features->googlePubSubEvents = true;
        Platform::Sdk::Android::AndroidBuild::SetManufacturer("Acme");
        // Done before any sink connects, so that the server can match the account named in the
        // credential with its key.
        server.Server().PubSub().RegisterServiceAccount(Account, Keys().PublicKeyPem);
        // The endpoint comes from the running server, which the member initializers have started
        // before this body runs.
        settings->Endpoint = server.Server().PubSubEndpoint();
        settings->ProjectId = "drapo-project";
        settings->TopicId = "events";
        settings->CredentialsFile = WriteCredential(Credential(Keys().PrivateKeyPem));
        // The certificate is self-signed, so without this entry the TLS handshake with the server
        // would fail.
        settings->Http.Tls.AdditionalTrustedCertificatesPem = {Certificate().CertificatePem};
    }
    ~GooglePubSubSinkTest() override
    {
        // Unfinished passes still work on the queue, whose messages live in PlayerPrefs. They have
        // to run out before the store is closed on the next line.
        loop.DrainPending();
        PlayerPrefs::Close();
        // The manufacturer is static state and would otherwise carry over into later tests.
        Platform::Sdk::Android::AndroidBuild::Reset();
    }

    // Static because it runs in the initializer of the server member, before the fixture is fully
    // built.
    static DevServer::ServerOptions SecureServer()
    {
        DevServer::ServerOptions options;
        options.Tls =
            Platform::Net::TlsServerCredentials{Certificate().CertificatePem, Certificate().PrivateKeyPem};
        return options;
    }
    // Only the key varies. A test that passes an unsuitable key therefore knows that the rest of
    // the credential is good and that the key alone makes the connect fail.
    std::string Credential(const std::string& key)
    {
        Platform::Text::JsonObject credential;
        credential.Set("type", "service_account");
        credential.Set("private_key", key);
        credential.Set("client_email", Account);
        credential.Set("token_uri", server.Server().PubSubTokenUrl());
        return JsonValue(credential).ToJson();
    }
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the mode changes. Mode 0600 keeps the file to its owner; otherwise the warning about other
    // users would appear in more tests than the one that counts it. A repeated name overwrites the
    // earlier file.
    std::filesystem::path WriteCredential(const std::string& text, const char* name = "credential.json")
    {
        const auto path = folder.Path() / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        ::chmod(path.c_str(), 0600);
        return path;
    }

    // A sink as the container makes it, over the queue of this "run".
    std::shared_ptr<GooglePubSubAnalytics> NewSink()
    {
        // Each call replaces the queue and publisher members, so a test's checks see those of the
        // newest sink. The new queue works over the same PlayerPrefs as the old one, which is how
        // a second call plays a later run of the app.
        queue = std::make_shared<GooglePubSubMessageQueue>(storage, logger);
        // The token factory and the publisher share the settings object with the fixture. Tests
        // change the settings before calling NewSink, not after.
        publisher = std::make_shared<Drapo::Client::Implementations::GoogleEventPublisher>(
            std::make_shared<Drapo::Client::Implementations::GoogleTokenFactory>(settings), settings);
        return std::make_shared<GooglePubSubAnalytics>(
            queue, std::make_shared<FakeDevice>(), externalIP, publisher, std::make_shared<FakeIdentifiers>(),
            logger, features, timeSync, std::make_shared<Framework::Core::Async::SemaphoreSlimAsyncLocker>(),
            settings);
    }
    // The two values, of different types, let the first test compare the properties as exact JSON:
    // {"name":"e1","level":3}.
    static void Log(GooglePubSubAnalytics& sink, const std::string& name)
    {
        AnalyticsParameters data;
        data.Set("name", name);
        data.Set("level", int32_t{3});
        sink.LogEvent(name, &data, FilteringType::None, {});
    }
    bool Settled()
    {
        return Support::PumpUntil(loop, [&] { return pubSub().HeldPublishes() == 0; }) &&
               (Support::PumpFrames(loop, 3), true);
    }
    DevServer::PubSubStandIn& pubSub() { return server.Server().PubSub(); }
    // Reads the names back from the JSON the server received, so the result shows both what
    // arrived and in what order.
    std::vector<std::string> PublishedNames()
    {
        std::vector<std::string> names;
        for (const auto& text : pubSub().Messages())
            names.push_back(JsonValue::Parse(text).Find("event_type")->AsString());
        return names;
    }
    // Shows how the messages were split into requests, which PublishedNames cannot tell: 13 events
    // come out as 10 and 3.
    std::vector<size_t> BatchSizes()
    {
        std::vector<size_t> sizes;
        for (const auto& batch : pubSub().Batches())
            sizes.push_back(batch.Messages.size());
        return sizes;
    }
    // Counts lines, not occurrences: two matches in one line count once, and an entry written over
    // several lines counts once for each line holding the text.
    int Count(const std::string& text) const
    {
        int count = 0;
        for (const auto& line : capture.Lines())
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // Declared first, so it is capturing before the members below are built and is destroyed after
    // them. Messages from their start and shutdown are caught too.
    Support::LogCapture capture;
    Support::FrameLoop loop;
    Support::TempFolder folder;
    // Fixes the local offset at one hour, so that the time patterns can demand +01:00 on whatever
    // machine runs the tests.
    Support::ScopedLocalTimeZone zone{Platform::TimeSpan::FromHours(1)};
    Support::InProcessDevServer server{SecureServer()};
    std::shared_ptr<Platform::ILogger> logger = Platform::DefaultLoggerShared();
    std::shared_ptr<Framework::Storage::PlayerPrefsStorage> storage =
        std::make_shared<Framework::Storage::PlayerPrefsStorage>(logger);
    std::shared_ptr<Drapo::Client::GooglePubSubSettings> settings =
        std::make_shared<Drapo::Client::GooglePubSubSettings>();
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> features =
        std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    // The instant is chosen to be recognisable in the output: 2024-03-05 13:07:09.123 UTC is
    // 1709644029123 in Unix milliseconds, the session_id of an event logged after connecting.
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync =
        Support::Fakes::FakeTimeSync::At({2024, 3, 5, 13, 7, 9, 123, Platform::DateTimeKind::Utc});
    std::shared_ptr<FakeExternalIP> externalIP = std::make_shared<FakeExternalIP>();
    std::shared_ptr<GooglePubSubMessageQueue> queue;
    std::shared_ptr<Drapo::Client::IGoogleEventPublisher> publisher;
};

// The twelve early events are only stored. Initialize alone is not relied on to send them; the
// pass started by e13 takes the backlog along.
TEST_F(GooglePubSubSinkTest, EventsQueuedBeforeConnectingGoOutOldestFirstInBatchesOfTenWithTheFirstEventAfter)
{
    auto sink = NewSink();
    for (int i = 1; i <= 12; ++i)
        Log(*sink, "e" + std::to_string(i));
    // One warning per event; the logger writes the first three of a repeated warning and the tenth.
    EXPECT_EQ(Count("Connection to Google Cloud Pub/Sub is not opened. Did you call Connect method?"),
              Platform::Logger::RepeatedWarningsWritten + 1);
    // The upload time is still null in the stored form, because it is filled in only when a batch
    // is about to leave. The key also shows that slots are numbered from 1.
    EXPECT_THAT(PlayerPrefs::GetString("GooglePubSub_Message_1"), HasSubstr(R"("client_upload_time":null,)"));
    EXPECT_EQ(pubSub().PublishRequests(), 0);

    // Checked without pumping a frame: the connection must be ready as soon as Initialize returns,
    // or e13 would be queued with another warning.
    ASSERT_TRUE(sink->Initialize().IsCompleted());
    Log(*sink, "e13");
    // An empty queue is the sign that the pass has finished, since messages stay stored until
    // their publish has succeeded.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !queue->NotEmpty(); }));
    EXPECT_THAT(BatchSizes(), ElementsAre(10u, 3u));
    std::vector<std::string> expected;
    for (int i = 1; i <= 13; ++i)
        expected.push_back("e" + std::to_string(i));
    EXPECT_EQ(PublishedNames(), expected);

    // What the topic receives: the eighteen members in order, the upload time set once per batch.
    const auto batches = pubSub().Batches();
    // The offset is the one set by the fixture's time zone.
    const std::regex time(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \+01:00)");
    // Equal times collapse in the set, so a size of one proves that the ten messages of the batch
    // share one upload time.
    std::set<std::string> uploads;
    for (const auto& text : batches[0].Messages)
        uploads.insert(JsonValue::Parse(text).Find("client_upload_time")->AsString());
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_TRUE(std::regex_match(*uploads.begin(), time)) << *uploads.begin();
    const JsonValue first = JsonValue::Parse(batches[0].Messages[0]);
    std::vector<std::string> keys;
    // Walks the members in the order they were written; ElementsAre then checks order as well as
    // names.
    for (const auto& [key, value] : first.AsObject())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("event_type", "event_properties", "client_upload_time", "client_event_time",
                                  "ip_address", "language", "device_type", "device_model",
                                  "device_manufacturer", "platform", "os", "version_name", "session_id",
                                  "insert_id", "device_id", "idfa", "adid", "player_id"));
    EXPECT_EQ(first.Find("event_properties")->ToJson(), R"({"name":"e1","level":3})");
    EXPECT_TRUE(std::regex_match(first.Find("client_event_time")->AsString(), time));
    EXPECT_EQ(first.Find("ip_address")->AsString(), "203.0.113.9");
    EXPECT_EQ(first.Find("device_type")->AsString(), "Android");
    EXPECT_EQ(first.Find("device_manufacturer")->AsString(), "Acme");
    EXPECT_EQ(first.Find("platform")->AsString(), "Android");
    EXPECT_EQ(first.Find("device_id")->AsString(), "vendor-1");
    EXPECT_EQ(first.Find("idfa")->AsString(), "");
    EXPECT_EQ(first.Find("player_id")->AsString(), "player-7");
    // Thirty-six characters is the length of a hyphenated UUID: 32 hexadecimal digits and 4
    // hyphens. The value differs on each run, so only its length is checked.
    EXPECT_EQ(first.Find("insert_id")->AsString().size(), 36u);
    // This is midnight on 1 January of year 1 in Unix milliseconds, the value of a start time that
    // was never set. Connecting later does not rewrite events already stored.
    EXPECT_EQ(first.Find("session_id")->AsInt64(), -62135596800000) << "queued before the start was stamped";
    // The second batch holds e11, e12 and e13, so index 2 is the one event logged after
    // Initialize.
    EXPECT_EQ(JsonValue::Parse(batches[1].Messages[2]).Find("session_id")->AsInt64(), 1709644029123)
        << "the start on the server clock, in milliseconds";
}

// Each failed event stays queued and joins the next attempt, so the warnings report 1, 2 and then
// 3 messages. A batch lost on failure would show up as a wrong count in the next warning.
TEST_F(GooglePubSubSinkTest, AFailedPublishKeepsTheBatchAndEndsThePassWithOneWarning)
{
    auto sink = NewSink();
    (void)sink->Initialize();
    struct Case
    {
        DevServer::PubSubPublishFault fault;
        const char* warning;
    };
    const Case cases[] = {
        {DevServer::PubSubPublishFault::Unavailable,
         "Failed to publish 1 Google Cloud Pub/Sub message(s) with code 503 and reason Service Unavailable"},
        {DevServer::PubSubPublishFault::Forbidden,
         "Failed to publish 2 Google Cloud Pub/Sub message(s) with code 403 and reason Forbidden"},
        {DevServer::PubSubPublishFault::Dropped,
         "Failed to publish 3 Google Cloud Pub/Sub message(s) with unexpected error"},
    };
    int events = 0;
    for (const auto& c : cases)
    {
        // One fault is armed for one request. A retry inside the same pass would get through and
        // empty the queue, which the request count and the empty batch list below would reveal.
        pubSub().FailNextPublishes(1, c.fault);
        const int requests = pubSub().PublishRequests();
        Log(*sink, "e" + std::to_string(++events));
        // The count of messages and the reason make each warning text different, so an earlier
        // case cannot satisfy this wait.
        ASSERT_TRUE(Support::PumpUntil(loop, [&] { return Count(c.warning) == 1; })) << c.warning;
        EXPECT_EQ(pubSub().PublishRequests(), requests + 1) << "no retry inside the pass";
    }
    EXPECT_TRUE(pubSub().Batches().empty());
    // No fault is left, so the pass started by e4 carries the three kept events ahead of it.
    Log(*sink, "e4");
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !queue->NotEmpty(); }));
    EXPECT_THAT(PublishedNames(), ElementsAre("e1", "e2", "e3", "e4"));
}

// While e1 is held at the server it is still in the queue. Without the lock, the passes started by
// e2 and e3 would read it again and publish it twice.
TEST_F(GooglePubSubSinkTest, AnEventDuringAHeldPassPublishesNothingTwice)
{
    auto sink = NewSink();
    (void)sink->Initialize();
    pubSub().HoldPublishes();
    Log(*sink, "e1");
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return pubSub().HeldPublishes() == 1; }));
    Log(*sink, "e2");
    Log(*sink, "e3");
    // Gives the later passes frames in which they could reach the server if nothing stopped them.
    Support::PumpFrames(loop, 5);
    EXPECT_EQ(pubSub().HeldPublishes(), 1) << "the later passes wait for the lock";
    pubSub().ReleasePublishes();
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !queue->NotEmpty(); }));
    // The queue may already be empty while later passes still wait for the lock. These frames let
    // them run, so a second publish would be seen.
    Support::PumpFrames(loop, 5);
    EXPECT_THAT(PublishedNames(), ElementsAre("e1", "e2", "e3"));
}

TEST_F(GooglePubSubSinkTest, ALaterRunPublishesWhatAnEarlierRunQueued)
{
    {
        // This sink is never initialized, so its events get no further than PlayerPrefs. The inner
        // scope ends its life before the next sink is made.
        auto earlier = NewSink();
        for (const char* name : {"a", "b", "c"})
            Log(*earlier, name);
    }
    auto sink = NewSink();
    (void)sink->Initialize();
    Log(*sink, "d");
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !queue->NotEmpty(); }));
    EXPECT_THAT(PublishedNames(), ElementsAre("a", "b", "c", "d"));
}

TEST_F(GooglePubSubSinkTest, DefaultEventsAndASwitchedOffFeatureQueueNothing)
{
    // Set before Initialize, because the flag decides there whether the sink connects at all.
    features->googlePubSubEvents = false;
    auto sink = NewSink();
    (void)sink->Initialize();
    EXPECT_FALSE(publisher->Connected()) << "switched off at the start: not connected";
    Log(*sink, "off");
    sink->LogDefaultEvent(DefaultModel{}, FilteringType::None, {});
    EXPECT_FALSE(queue->NotEmpty());

    features->googlePubSubEvents = true;
    // The flag is looked at again for each event, so this one is queued. The connection was not
    // made at the start and is not made now, hence the warning.
    Log(*sink, "on");
    EXPECT_EQ(Count("Connection to Google Cloud Pub/Sub is not opened"), 1);
    // Get reads without removing: the second call below still finds the same single message.
    const auto batch = queue->Get(10);
    ASSERT_EQ(batch.Messages.size(), 1u);
    // The skipped connect also left the session start unset.
    EXPECT_EQ(batch.Messages[0].session_id, -62135596800000);
    // Repeated with the feature on, to show that default events are dropped for their own sake and
    // not because of the flag.
    sink->LogDefaultEvent(DefaultModel{}, FilteringType::None, {});
    EXPECT_EQ(queue->Get(10).Messages.size(), 1u);
}

TEST_F(GooglePubSubSinkTest, WithoutACompleteSettingTheSinkIsOffAndABadCredentialFailsTheConnectOnce)
{
    // An empty path makes the settings incomplete. The sink says so once when it is built, and
    // afterwards neither connects, queues nor warns.
    settings->CredentialsFile.clear();
    auto off = NewSink();
    EXPECT_EQ(Count("Google Cloud Pub/Sub events are off"), 1);
    (void)off->Initialize();
    Log(*off, "nothing");
    EXPECT_FALSE(queue->NotEmpty());
    EXPECT_EQ(Count("Connection to Google Cloud Pub/Sub is not opened"), 0);

    // Placed inside two of the bad credentials, so that any log line quoting their content can be
    // found at the end.
    const std::string marker = Support::MarkerToken("key");
    // A well-formed private key of the wrong kind: it parses as PEM, but it is not the RSA key
    // that the service account signs with.
    EVP_PKEY* ec = EVP_EC_gen("P-256");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, ec, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const std::string ecPem(data, static_cast<size_t>(BIO_get_mem_data(bio, &data)));
    BIO_free(bio);
    EVP_PKEY_free(ec);
    // The files have names of their own, so they leave each other and the fixture's
    // credential.json untouched. They are written here, before the first case runs.
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"missing", folder.Path() / "no-such-file.json"},
        {"not JSON", WriteCredential("{\"private_key\":\"" + marker, "broken.json")},
        {"no private key",
         WriteCredential(R"({"client_email":")" + marker + R"(","token_uri":"https://t"})", "nokey.json")},
        {"EC key", WriteCredential(Credential(ecPem), "ec.json")},
    };
    // One error may fill several lines that hold the same text. The first case sets the number,
    // and the others must add exactly as many.
    int linesPerFailure = 0;
    for (const auto& [fault, path] : cases)
    {
        settings->CredentialsFile = path;
        auto sink = NewSink();
        const int before = Count("Failed to connect to Google Cloud Pub/Sub");
        (void)sink->Initialize();
        const int lines = Count("Failed to connect to Google Cloud Pub/Sub") - before;
        EXPECT_GT(lines, 0) << fault;
        if (linesPerFailure == 0)
            linesPerFailure = lines;
        EXPECT_EQ(lines, linesPerFailure) << fault << ": one error, in the error's usual lines";
        EXPECT_FALSE(publisher->Connected()) << fault;
    }
    // The path still names the EC key, so this sink is switched on but not connected. The queue
    // member keeps the queue alive after the temporary sink is gone.
    Log(*NewSink(), "kept");
    EXPECT_TRUE(queue->NotEmpty()) << "a sink that failed to connect still keeps its events";
    EXPECT_FALSE(Support::ContainsMarker(capture.Text(), marker));
    // PEM text starts with this word, so its absence shows that no key was written to the log.
    EXPECT_THAT(capture.Text(), testing::Not(HasSubstr("BEGIN")));

    // A credential others can read is still used, with one warning.
    ::chmod(WriteCredential(Credential(Keys().PrivateKeyPem), "open.json").c_str(), 0644);
    settings->CredentialsFile = folder.Path() / "open.json";
    auto sink = NewSink();
    (void)sink->Initialize();
    EXPECT_TRUE(publisher->Connected());
    // The other credential files have mode 0600, so this one alone can cause the warning.
    EXPECT_EQ(Count("can be read by other users"), 1);
}

TEST_F(GooglePubSubSinkTest, ACorruptHeadStopsEveryPassUntilTrimmingDropsItAndMissingSlotsDoNotStallThePass)
{
    // 1000 queued by an earlier run, the oldest damaged.
    GooglePubSubMessage stored;
    stored.event_type = "old";
    const std::string text = Platform::Text::Json::Serialize(stored);
    // Slots 1 to 999 belong to the earlier run, so e1000 fills the queue to exactly 1000 and
    // nothing is trimmed yet.
    PlayerPrefs::SetInt("GooglePubSub_FirstMessageIndex", 1);
    PlayerPrefs::SetInt("GooglePubSub_LastMessageIndex", 999);
    PlayerPrefs::SetString("GooglePubSub_Message_1", "{damaged");
    for (int i = 2; i <= 999; ++i)
        PlayerPrefs::SetString(GooglePubSubMessageQueue::MessageKey(i), text);
    auto sink = NewSink();
    (void)sink->Initialize();
    const char* error =
        "Unexpected error occurred during Google Cloud Pub/Sub publish, probably something with queue";
    Log(*sink, "e1000");
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return Count(error) > 0; }));
    Support::PumpFrames(loop, 3);
    // Taken after a few more frames, so that the whole error is in the log. It is the baseline for
    // showing that the next pass adds nothing.
    const int linesOfOnePass = Count(error);
    // The pass fails while reading the damaged head, before a request is made, so the good
    // messages behind it stay queued too.
    EXPECT_EQ(pubSub().PublishRequests(), 0);

    Log(*sink, "e1001"); // the 1001st: the damaged head is trimmed, then everything goes out
    // A hundred publishes follow one another here, against a handful in the other tests, hence the
    // limit of sixty seconds.
    ASSERT_TRUE(Support::PumpUntil(
        loop, [&] { return !queue->NotEmpty(); }, 16, std::chrono::seconds(60)));
    EXPECT_EQ(Count(error), linesOfOnePass) << "the pass after the trim fails no more";
    // Dropping slot 1 leaves slots 2 to 1001, which is 1000 messages or 100 full batches.
    EXPECT_EQ(pubSub().Messages().size(), 1000u);
    EXPECT_EQ(BatchSizes().size(), 100u);

    // Ten slots missing at the head, then five messages: the pass removes the empty slots and
    // goes on, and nothing is published twice.
    PlayerPrefs::SetInt("GooglePubSub_FirstMessageIndex", 1);
    // Only slots 11 to 15 are filled below. The ten empty ones are as many as a whole batch, so a
    // pass that took an empty batch for an empty queue would stop here.
    PlayerPrefs::SetInt("GooglePubSub_LastMessageIndex", 15);
    for (int i = 11; i <= 15; ++i)
        PlayerPrefs::SetString(GooglePubSubMessageQueue::MessageKey(i), text);
    auto next = NewSink();
    (void)next->Initialize();
    Log(*next, "last");
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !queue->NotEmpty(); }));
    // The 1000 from before, the five stored ones and "last".
    EXPECT_EQ(pubSub().Messages().size(), 1006u);
    EXPECT_EQ(PublishedNames().back(), "last");
}

} // namespace
