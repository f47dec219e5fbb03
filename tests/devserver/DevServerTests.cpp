/*
 * Exercises the development server over real connections: its HTTP routes, its hub endpoint, its
 * clock and the way its process ends. Some tests run the server inside the test process, where
 * they can also reach its tables and switches directly; others start it as a child process and see
 * only what it serves. Replies arrive by pumping a frame loop, with Await for one task and
 * PumpUntil for a condition, while socket handlers append to plain strings and flags that those
 * conditions read. A hub conversation has a fixed order: handlers are set, the socket connects,
 * the handshake record is sent, and then the invocations.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <thread>

#include "FixtureTable.h"
#include "HubMethodTable.h"
#include "PictureSwitches.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Net/WebSocketClient.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonValue.h"
#include "RemoteConfigDocument.h"
#include "RestRouteTable.h"
#include "ServerClock.h"
#include "TestRoutes.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

using namespace Platform;
using namespace Platform::Net;

namespace
{

// The separator ends every record, the last one included, so expected text has it after the
// closing brace. As a one-character string it can be joined to literals; RS[0] gives the character
// to search for.
const std::string RS(1, HubProtocol::RecordSeparator);
// The catalogue's saving switches of a fresh game: every set kept on the device.
const std::string AllCacheSavingOn =
    R"({"EnableCategoriesCache":true,"EnableClothesCache":true,"EnableCollectionsCache":true,)"
    R"("EnableColorsCache":true,"EnableHairGroupsCache":true,"EnableLevelsCache":true,)"
    R"("EnableMakeupsCache":true,"EnableSkinTonesCache":true,"EnableStickersCache":true,)"
    R"("EnableStylesCache":true,"EnableTattooCollectionsCache":true})";

// GoogleTest builds a new fixture for each test, so picture faults, added routes, configuration
// keys and request counts set by one test do not reach the next.
class DevServerTest : public testing::Test
{
protected:
    // Members are destroyed in reverse order, so the client goes first, then the server, and the
    // loop outlives both.
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    HttpClient client;

    // Takes a path with its leading slash, and drops it because the base URL already ends with
    // one. An empty path would make substr throw. An error status comes back as an ordinary reply,
    // which is why the tests can compare 404 or 500 here without catching anything.
    HttpResponse Get(const std::string& path)
    {
        HttpRequest request;
        request.Url = server.BaseUrl() + path.substr(1);
        return Support::Await(loop, client.SendAsync(request));
    }
};

TEST_F(DevServerTest, ServesFixturesByNameOnly)
{
    auto picture = Get("/pictures/picture-001.png");
    EXPECT_EQ(picture.StatusCode, 200);
    EXPECT_EQ(picture.Headers.Get("Content-Type"), "image/png");
    // These eight bytes are the PNG signature, so the content itself is checked and not just the
    // type its header claims. The escape \x89 ends at the P, which is no hexadecimal digit.
    EXPECT_EQ(picture.Body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    auto sheet = Get("/localization/default.txt");
    EXPECT_EQ(sheet.StatusCode, 200);
    EXPECT_EQ(sheet.Body.substr(0, 12), "Key,English,");

    // A request's path never becomes a file path: climbing out of the table finds nothing.
    for (const char* path : {"/pictures/../../../../etc/passwd", "/pictures/..%2f..%2f..%2fetc%2fpasswd",
                             "/pictures/%2e%2e/%2e%2e/etc/passwd", "/localization/../CMakeLists.txt",
                             "/localization/..\\..\\etc\\passwd", "/pictures/", "/pictures/picture-001.png%00",
                             "/pictures/%zz", "/etc/passwd"})
    {
        SCOPED_TRACE(path);
        // Plain and encoded dots, encoded slashes, backslashes, an empty name, an encoded zero
        // byte and a malformed escape all get the same answer as an unknown name.
        EXPECT_EQ(Get(path).StatusCode, 404);
    }
}

TEST_F(DevServerTest, GeneratesContentPicturesOfTheAskedSizeAndObeysTheirSwitches)
{
    // Width and height count only for rows with status 200; the refused rows carry zeros that are
    // not read. The accepted rows reach 1 and 2048 on a side, and the refused ones step just past
    // both, to 0 and 2049.
    struct Case
    {
        const char* path;
        int status;
        uint32_t width;
        uint32_t height;
    } cases[] = {
        {"/content/any.png", 200, 64, 64},
        {"/content/any.png?size=200x100", 200, 200, 100},
        {"/content/any.png?v=2&size=1x2048", 200, 1, 2048},
        {"/content/any.png?size=0x10", 400, 0, 0},
        {"/content/any.png?size=2049x1", 400, 0, 0},
        {"/content/any.png?size=10", 400, 0, 0},
        {"/content/any.png?size=10x10x", 400, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto reply = Get(c.path);
        // A wrong status stops the test here, before an error body is read as a picture.
        ASSERT_EQ(reply.StatusCode, c.status);
        if (c.status != 200)
            continue;
        // The size is read from the returned bytes, so the check covers the picture that was
        // really made, not a repetition of the query.
        auto header = Engine::ImageConversion::ReadHeader(
            std::span(reinterpret_cast<const uint8_t*>(reply.Body.data()), reply.Body.size()));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
    // Different names give different pictures; the same name the same bytes.
    EXPECT_NE(Get("/content/a.png").Body, Get("/content/b.png").Body);
    EXPECT_EQ(Get("/content/a.png").Body, Get("/content/a.png").Body);

    // A fault is keyed by the bare file name, without its directory: the same table serves names
    // asked for under /content/ and under /pictures/.
    auto& pictures = server.Server().Pictures();
    pictures.SetFault("gone.png", {DevServer::PictureFaultKind::Missing, {}});
    pictures.SetFault("picture-001.png", {DevServer::PictureFaultKind::Corrupt, {}});
    pictures.SetFault("slow.png", {DevServer::PictureFaultKind::Slow, std::chrono::milliseconds(300)});
    EXPECT_EQ(Get("/content/gone.png").StatusCode, 404);
    // A corrupt picture still answers 200. The request succeeds and only decoding fails, which is
    // a different path for a client than a missing picture.
    auto corrupt = Get("/pictures/picture-001.png");
    EXPECT_EQ(corrupt.StatusCode, 200);
    EXPECT_THROW(Engine::ImageConversion::Decode(
                     std::span(reinterpret_cast<const uint8_t*>(corrupt.Body.data()), corrupt.Body.size())),
                 FormatException);
    // Only a lower bound is checked, on a clock that is never set back, so a slow machine cannot
    // fail the test.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Get("/content/slow.png").StatusCode, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // One request came from the comparison with b.png and two from the comparison with itself,
    // which makes 3. The count includes requests that were refused, as gone.png shows with its
    // single 404.
    EXPECT_EQ(pictures.RequestCount("a.png"), 3);
    EXPECT_EQ(pictures.RequestCount("gone.png"), 1);
}

TEST_F(DevServerTest, AnswersRestRoutesAndTheRemoteConfiguration)
{
    auto& routes = server.Server().Routes();
    // The handler returns the JSON text of the answer: the body "21" is parsed to 21, doubled, and
    // sent back as "42".
    routes.AddJson("POST", "/api/test/double", [](const DevServer::RestRequest& request) {
        return std::to_string(2 * std::stoi(request.Body));
    });
    // The return type must be written out: a lambda that only throws would be deduced as returning
    // void and would not fit the route's handler. The exception has to end as a 500 for this one
    // request, and the fetches below show that the server goes on serving.
    routes.Add("GET", "/api/test/broken", [](const DevServer::RestRequest&) -> DevServer::RestResponse {
        throw std::runtime_error("broken route");
    });
    HttpRequest request;
    request.Method = "POST";
    request.Url = server.BaseUrl() + "api/test/double";
    request.Body = "21";
    EXPECT_EQ(Support::Await(loop, client.SendAsync(request)).Body, "42");
    EXPECT_EQ(Get("/api/test/missing").StatusCode, 404);
    EXPECT_EQ(Get("/api/test/broken").StatusCode, 500);

    // The document starts from the client's fallback values; a test's keys replace them.
    server.Server().RemoteConfig().Set("featureFlags", R"({"IsEnabledUploadLookImage":true})");
    server.Server().RemoteConfig().Set("apiLink", R"({"Route":"http://127.0.0.1/","Connection":"Hubrix"})");
    const auto document = Text::JsonValue::Parse(Get("/remote-config").Body);
    // Find gives null for an absent key, so each lookup is asserted before its result is
    // dereferenced. The values are compared as exact JSON text, which makes the order of their
    // keys part of the check.
    ASSERT_NE(document.Find("featureFlags"), nullptr);
    EXPECT_EQ(document.Find("featureFlags")->ToJson(), R"({"IsEnabledUploadLookImage":true})");
    ASSERT_NE(document.Find("apiLink"), nullptr);
    EXPECT_EQ(document.Find("apiLink")->ToJson(), R"({"Route":"http://127.0.0.1/","Connection":"Hubrix"})");
    ASSERT_NE(document.Find("fetchConfigSettings"), nullptr);
    EXPECT_EQ(document.Find("fetchConfigSettings")->ToJson(), R"({"CacheExpirationTime":12})");
    ASSERT_NE(document.Find("localization_version"), nullptr);
    // The address inside the document is the server's own, so the expected text is built from its
    // base URL.
    EXPECT_EQ(document.Find("localization_version")->ToJson(),
              R"({"DataUrl":")" + server.BaseUrl() + R"(localization/default.txt","UpdateVersion":1})");

    ASSERT_NE(document.Find("serverCacheSaving"), nullptr);
    EXPECT_EQ(document.Find("serverCacheSaving")->ToJson(), AllCacheSavingOn);
    ASSERT_NE(document.Find("stickersModel"), nullptr);
    EXPECT_EQ(document.Find("stickersModel")->ToJson(), R"({"ShowFromLevel":3})");
    // The switches: a failed fetch answers 500, a held one waits for its release, and each is counted.
    auto& config = server.Server().RemoteConfig();
    // The document was already fetched above, so the counts below are relative: the failed fetch
    // makes it before + 1 and the held one before + 2.
    const int before = config.FetchCount();
    config.FailNextFetches(1);
    EXPECT_EQ(Get("/remote-config").StatusCode, 500);
    config.HoldNextFetch();
    HttpRequest held;
    held.Url = server.BaseUrl() + "remote-config";
    auto answer = client.SendAsync(held);
    // Waiting for the count proves that the request has reached the server. Without it, an
    // unfinished answer could just mean that the request was still on its way.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return config.FetchCount() == before + 2; }));
    EXPECT_FALSE(answer.IsCompleted());
    // The key changes while the fetch is held, and the answer must contain the change: a held
    // document is put together at its release, not when the request arrives.
    config.Set("tutorial", "{}");
    config.ReleaseHeldFetches();
    const auto released = Text::JsonValue::Parse(Support::Await(loop, std::move(answer)).Body);
    ASSERT_NE(released.Find("tutorial"), nullptr);
    EXPECT_EQ(released.Find("tutorial")->ToJson(), "{}");
}

// The test routes move the server's clock by whole seconds; anything else in the query moves
// nothing. A server without them has no such route.
TEST(DevServerTestHooksTest, MoveTheClockByAValidCountOfSecondsOnly)
{
    Support::FrameLoop loop;
    HttpClient client;
    // The query is appended as it stands, question mark included, so an empty string sends a
    // request with no query at all.
    auto forward = [&](Support::InProcessDevServer& server, const std::string& query)
    {
        HttpRequest request;
        request.Method = "POST";
        request.Url = server.BaseUrl() + "test/clock/forward" + query;
        return Support::Await(loop, client.SendAsync(request));
    };
    // How far the server's clock is ahead of the system's, in whole seconds.
    auto ahead = [](Support::InProcessDevServer& server)
    {
        const auto system = DateTimeOffset::FromUnixTimeMilliseconds(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        // The two clocks are read one after the other, so the difference is never quite whole.
        // Rounding absorbs that: 3600.004 and 3599.998 both give 3600, where cutting the fraction
        // would turn the second into 3599.
        return std::lround((server.Server().Clock().UtcNow() - system).TotalSeconds());
    };

    Support::InProcessDevServer hooked;
    DevServer::RegisterTestRoutes(hooked.Server().Routes(), hooked.Server().Clock());
    const auto moved = forward(hooked, "?seconds=3600");
    ASSERT_EQ(moved.StatusCode, 200) << moved.Body;
    EXPECT_EQ(ahead(hooked), 3600);
    // The answer is the server's time after the move.
    const auto answered = Text::Json::Deserialize<DateTimeOffset>(moved.Body);
    // Five seconds leave room for a slow run, yet an answer holding the time before the move would
    // be 3600 seconds off.
    EXPECT_NEAR((hooked.Server().Clock().UtcNow() - answered).TotalSeconds(), 0.0, 5.0);
    EXPECT_EQ(forward(hooked, "?other=1&seconds=0").StatusCode, 200) << "zero moves nothing and is no error";
    EXPECT_EQ(ahead(hooked), 3600);

    // The second member names the mistake that its query would reveal; it is printed as the trace
    // when the row fails.
    struct Refused
    {
        const char* query;
        const char* fault;
    };
    const Refused refused[] = {
        {"", "no count: the clock would move by a default"},
        {"?seconds=", "an empty count read as zero"},
        {"?seconds=-60", "a negative count moves the clock back"},
        {"?seconds=+60", "a sign taken as part of the number"},
        {"?seconds=1.5", "a fraction cut to its whole part"},
        {"?seconds=10x", "trailing text ignored"},
        {"?seconds=abc", "text read as zero"},
        {"?seconds=60&seconds=60", "a repeated count added twice"},
        {"?seconds=99999999999999999999", "an overflowing count wraps"},
        {"?seconds=316224001", "more than ten years overflows the clock in a few calls"},
    };
    // The last row is one second past ten years of 366 days: 10 * 366 * 86400 = 316224000.
    for (const auto& row : refused)
    {
        SCOPED_TRACE(row.fault);
        EXPECT_EQ(forward(hooked, row.query).StatusCode, 400) << row.query;
        // A refusal must leave the clock alone. All rows share one server and its clock is not
        // reset, so the offset stays at the 3600 of the first move throughout.
        EXPECT_EQ(ahead(hooked), 3600) << row.query;
    }
    // Another verb is no route.
    HttpRequest get;
    // The count is a valid one, so the verb is the only reason left for the 404.
    get.Url = hooked.BaseUrl() + "test/clock/forward?seconds=60";
    EXPECT_EQ(Support::Await(loop, client.SendAsync(get)).StatusCode, 404);

    Support::InProcessDevServer plain;
    // No test routes were registered on this server, so the request that moved the other clock
    // finds nothing here.
    EXPECT_EQ(forward(plain, "?seconds=3600").StatusCode, 404);
    EXPECT_EQ(ahead(plain), 0);
}

// The hub endpoint spoken to in raw frames.
class RawHubTest : public DevServerTest
{
protected:
    WebSocketClient socket;
    // Messages are joined here without regard to frame borders; Records cuts the text again at the
    // separators.
    std::string received;
    bool closed = false;

    // Both handlers are set before connecting so that no early message or close is missed. The
    // handshake is left to the test, since some tests send one that must be refused.
    void Open(const std::string& path = "/hub")
    {
        socket.SetMessageHandler([this](std::string text) { received += text; });
        socket.SetClosedHandler([this](std::exception_ptr) { closed = true; });
        Support::Await(loop, socket.ConnectAsync(server.Url("ws", "127.0.0.1", path)));
    }

    // Waits until `count` records came in, and takes them.
    std::vector<std::string> Records(size_t count)
    {
        // Separators are counted, not messages, so an unfinished record at the end of the text
        // does not count.
        auto countRecords = [&] { return static_cast<size_t>(std::count(received.begin(), received.end(), RS[0])); };
        EXPECT_TRUE(Support::PumpUntil(loop, [&] { return countRecords() >= count; })) << received;
        std::vector<std::string> records;
        size_t start = 0;
        for (size_t i = 0; i < count; ++i)
        {
            // After a time-out the expectation above has failed but the function runs on, and this
            // search then finds no more separators. Fewer records than asked for are returned, so
            // callers check the size before they index.
            size_t end = received.find(RS[0], start);
            if (end == std::string::npos)
                break;
            records.push_back(received.substr(start, end - start));
            start = end + 1;
        }
        // Only the taken records are removed. With two complete records received and a count of 1,
        // the second stays for the next call.
        received.erase(0, start);
        return records;
    }
};

TEST_F(RawHubTest, ReadsRecordsWhereverTheFramesCutThem)
{
    // This path leads to the same hub as the default one.
    Open("/api/hub");
    // The handshake and an invocation in one frame, then an invocation split over two.
    socket.Send(HubProtocol::FormatHandshakeRequest() + R"({"type":1,"invocationId":"0","target":"Echo","arguments":[5]})" + RS);
    // The cut falls inside the property name "target", so neither part is readable JSON by itself.
    // The next message ends this record and also carries a whole one, which must be answered
    // separately.
    socket.Send(R"({"type":1,"invocationId":"1","tar)");
    socket.Send(R"(get":"Echo","arguments":["six"]})" + RS + R"({"type":1,"invocationId":"2","target":"Nope","arguments":[]})" + RS);
    auto records = Records(4);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], "{}");
    EXPECT_EQ(records[1], R"({"type":3,"invocationId":"0","result":5})");
    EXPECT_EQ(records[2], R"({"type":3,"invocationId":"1","result":"six"})");
    EXPECT_EQ(records[3], R"({"type":3,"invocationId":"2","error":"Unknown hub method 'Nope'."})");
}

// Plain calls in a row on one connection are served in one kept call object: each answers with
// its own id and arguments, whatever the call before it held.
TEST_F(RawHubTest, AnswersPlainCallsInARowEachWithItsOwnIdAndArguments)
{
    Open();
    // The first call carries this long text and two more arguments, and the next one has none:
    // anything left over in the kept object would show up as a result in the second answer.
    const std::string longText = "\"" + std::string(40, 'x') + "\"";
    socket.Send(HubProtocol::FormatHandshakeRequest() +
                R"({"type":1,"invocationId":"0","target":"Echo","arguments":[)" + longText + ",2,3]}" + RS +
                R"({"type":1,"invocationId":"1234567890123456789","target":"Echo","arguments":[]})" + RS +
                R"({"type":1,"invocationId":"2","target":"Fail","arguments":["no"]})" + RS +
                R"({"type":1,"target":"Echo","arguments":[7]})" + RS +
                R"({ "type":1,"invocationId":"3","target":"Echo","arguments":[4]})" + RS +
                R"({"type":1,"invocationId":"4","target":"Echo","arguments":["y"]})" + RS);
    // The handshake and six calls are sent but six records are expected, because the call without
    // an invocationId gets no answer.
    auto records = Records(6);
    // Comparing whole vectors also checks their size and order. Echo returns its first argument,
    // and a call with no arguments completes without a result member.
    EXPECT_EQ(records, (std::vector<std::string>{
                           "{}",
                           R"({"type":3,"invocationId":"0","result":)" + longText + "}",
                           R"({"type":3,"invocationId":"1234567890123456789"})",
                           R"({"type":3,"invocationId":"2","error":"no"})",
                           R"({"type":3,"invocationId":"3","result":4})",
                           R"({"type":3,"invocationId":"4","result":"y"})",
                       }));
}

TEST_F(RawHubTest, RefusesAnotherProtocolAndCloses)
{
    Open();
    socket.Send(R"({"protocol":"messagepack","version":1})" + RS);
    auto records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    // A refused handshake is answered with an error in place of the empty object, so the client
    // learns the reason before the connection closes.
    EXPECT_EQ(records[0], R"({"error":"The protocol 'messagepack' is not supported."})");
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return closed; }));
}

// A version is read whole: 2^32 + 1 is not version 1.
TEST_F(RawHubTest, RefusesAVersionPastItsRangeAndCloses)
{
    Open();
    socket.Send(R"({"protocol":"json","version":4294967297})" + RS);
    auto records = Records(1);
    ASSERT_EQ(records.size(), 1u);
    // The number does not fit, so the whole request counts as unreadable; it is not reported as an
    // unsupported version.
    EXPECT_EQ(records[0], R"({"error":"The handshake request is not valid JSON."})");
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return closed; }));
}

TEST_F(RawHubTest, DropsAConnectionWhoseRecordCannotBeReadAndAnswersNothingAfterIt)
{
    Open();
    socket.Send(HubProtocol::FormatHandshakeRequest());
    // The handshake's answer is taken out first, so that the text is empty and the last check
    // proves that neither invocation was answered.
    ASSERT_EQ(Records(1), std::vector<std::string>{"{}"});
    socket.Send(R"({"type":1,"invocationId":"0","target":"Echo","arguments":["\ud800"]})" + RS +
                R"({"type":1,"invocationId":"1","target":"Echo","arguments":[1]})" + RS);
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return closed; }));
    EXPECT_EQ(received, "");
}

TEST_F(RawHubTest, PlayerMethodsCheckTheBearerToken)
{
    Open();
    // No token was given on opening. The connection and the handshake still succeed, and only the
    // player method is refused, as an error completion with the connection's other rules
    // unchanged.
    socket.Send(HubProtocol::FormatHandshakeRequest() + R"({"type":1,"invocationId":"0","target":"PlayerEcho","arguments":[1]})" + RS);
    auto records = Records(2);
    ASSERT_EQ(records.size(), 2u);
    auto completion = HubProtocol::Parse(records[1]);
    ASSERT_TRUE(completion.Error);
    EXPECT_NE(completion.Error->find("unauthorized"), std::string::npos) << *completion.Error;
}

TEST(DevServerTimingTest, PingsAnIdleClientAndDropsASilentOne)
{
    Support::FrameLoop loop;
    DevServer::ServerOptions options;
    // The ping interval is far below the time-out, so about 400 / 30 = 13 pings fit in before the
    // drop. The server's own pings must not count as a sign of life from the client.
    options.KeepAliveInterval = std::chrono::milliseconds(30);
    options.ClientTimeout = std::chrono::milliseconds(400);
    Support::InProcessDevServer server(options);
    WebSocketClient socket;
    std::string received;
    bool closed = false;
    socket.SetMessageHandler([&](std::string text) { received += text; });
    socket.SetClosedHandler([&](std::exception_ptr) { closed = true; });
    Support::Await(loop, socket.ConnectAsync(server.HubUrl()));
    socket.Send(HubProtocol::FormatHandshakeRequest());
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return received.find(R"({"type":6})" + RS) != std::string::npos; }));
    // The handshake's answer is three characters long, two braces and the separator, and must come
    // before the first ping.
    EXPECT_EQ(received.substr(0, 3), "{}" + RS);
    // The client sends nothing more: the server drops it after its client time-out.
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return closed; }));
}

TEST(DevServerProcessTest, RunsAsAChildProcessAndStopsCleanlyOnSigterm)
{
    Support::FrameLoop loop;
    Support::DevServerProcess process;
    EXPECT_NE(process.Port(), 0);
    HttpClient client;
    HttpRequest request;
    request.Url = process.BaseUrl() + "remote-config";
    const auto document = Text::JsonValue::Parse(Support::Await(loop, client.SendAsync(request)).Body);
    ASSERT_NE(document.Find("tutorial"), nullptr);
    EXPECT_EQ(document.Find("tutorial")->ToJson(),
              R"({"IsConceptShowPanelEnabled":false,"IsTutorialChallengePanelEnabled":false})");
    ASSERT_NE(document.Find("localization_version"), nullptr);
    EXPECT_EQ(document.Find("localization_version")->ToJson(),
              R"({"DataUrl":")" + process.BaseUrl() + R"(localization/default.txt","UpdateVersion":1})");
    // Stop gives a wait status, not an exit code. A process killed by the signal would fail
    // WIFEXITED, so this shows that the server handled SIGTERM and ended by itself with 0.
    int status = process.Stop();
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A test process that dies without stopping its server (a crash) leaves no server behind.
TEST(DevServerProcessTest, EndsWithTheTestProcessThatStartedIt)
{
    // The pipe brings the server's process id and port back from the forked child, which plays the
    // test process that dies.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(ends[0]);
        Support::DevServerProcess process;
        // The port is widened to pid_t so that both numbers travel in one small write, which a
        // pipe delivers whole.
        const pid_t server[2] = {process.Pid(), static_cast<pid_t>(process.Port())};
        const bool written = write(ends[1], server, sizeof server) == static_cast<ssize_t>(sizeof server);
        _exit(written ? 0 : 1); // no destructor runs: the server is not stopped
    }
    // The parent gives up its own write end before reading. While it held that end, a child that
    // died without writing would leave the read waiting for ever instead of returning 0.
    close(ends[1]);
    pid_t server[2] = {0, 0};
    const ssize_t got = ::read(ends[0], server, sizeof server);
    close(ends[0]);
    int status = 0;
    // Once the child is reaped it has certainly ended, so the wait below measures only how long
    // the server outlives it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof server));
    ASSERT_GT(server[0], 0);

    // The orphan may stay a zombie of whoever adopts it: its closed port tells that it ended.
    auto listening = [&]
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(server[1]));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(socket);
        return connected;
    };
    // The server notices the death in its own time, so the port is polled every 20 ms for up to
    // ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (listening() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The loop can end by the deadline as well as by a closed port, so the port is asked once
    // more. The result is kept before the kill, which would close the port itself and hide a
    // surviving server.
    const bool stillListening = listening();
    ::kill(server[0], SIGKILL); // never leave it running, whatever the outcome
    EXPECT_FALSE(stillListening) << "the dev server outlived the process that started it";
}

// "--test-hooks" serves the clock's route on the process: the game's time route answers the
// moved time; without the switch the route is not found.
TEST(DevServerProcessTest, ItsTestHooksMoveTheServersClockOnlyWithTheirSwitch)
{
    Support::FrameLoop loop;
    HttpClient client;
    auto send = [&](const Support::DevServerProcess& process, const std::string& method, const std::string& path)
    {
        HttpRequest request;
        request.Method = method;
        request.Url = process.BaseUrl() + path;
        return Support::Await(loop, client.SendAsync(request));
    };
    // A child process's clock cannot be reached from here, so its time is read through the game's
    // route.
    auto serverTime = [&](const Support::DevServerProcess& process)
    { return Text::Json::Deserialize<DateTimeOffset>(send(process, "GET", "api/System/UtcTime").Body); };
    {
        // The inner scope ends this process before the one without the switch is started.
        Support::DevServerProcess process({"--test-hooks"});
        const DateTimeOffset before = serverTime(process);
        EXPECT_EQ(send(process, "POST", "test/clock/forward?seconds=86400").StatusCode, 200);
        // The move is one day, 24 * 3600 = 86400 seconds; the tolerance covers the time the
        // requests take.
        EXPECT_NEAR((serverTime(process) - before).TotalSeconds(), 86400.0, 5.0);
        EXPECT_EQ(send(process, "POST", "test/clock/forward?seconds=-86400").StatusCode, 400);
    }
    Support::DevServerProcess process;
    const DateTimeOffset before = serverTime(process);
    EXPECT_EQ(send(process, "POST", "test/clock/forward?seconds=86400").StatusCode, 404);
    EXPECT_NEAR((serverTime(process) - before).TotalSeconds(), 0.0, 5.0);
}

// The process's fault switches, as tests against the server's process use them: a call left
// unanswered while the pings go on, and a server that dies right after it answered the handshake.
TEST(DevServerProcessTest, ItsFaultSwitchesStallACallWhilePingsGoOnAndKillTheServerAfterTheHandshake)
{
    Support::FrameLoop loop;
    auto open = [&](WebSocketClient& socket, std::string& received, bool& closed, const std::string& url)
    {
        socket.SetMessageHandler([&received](std::string text) { received += text; });
        socket.SetClosedHandler([&closed](std::exception_ptr) { closed = true; });
        Support::Await(loop, socket.ConnectAsync(url));
    };
    const std::string ping = R"({"type":6})" + RS;
    auto count = [](const std::string& text, const std::string& part)
    {
        // The search goes on one character after each hit, so occurrences that directly follow one
        // another are all counted.
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    };
    {
        // The number after the colon stalls one call: the first GetUtcTime stays unanswered and
        // the second goes through.
        Support::DevServerProcess process({"--keep-alive-ms", "20", "--stall", "GetUtcTime:1"});
        WebSocketClient socket;
        std::string received;
        bool closed = false;
        open(socket, received, closed, process.HubUrl());
        socket.Send(HubProtocol::FormatHandshakeRequest() +
                    R"({"type":1,"invocationId":"0","target":"GetUtcTime","arguments":[]})" + RS +
                    R"({"type":1,"invocationId":"1","target":"GetUtcTime","arguments":[]})" + RS);
        // The second call is answered; the first never is, and the pings go on after both.
        ASSERT_TRUE(Support::PumpUntil(loop, [&] {
            // Pings are counted only from the second answer onwards, since earlier ones would not
            // show that they go on. The test for npos must come first, because substr throws for a
            // start past the end.
            const size_t answer = received.find(R"("invocationId":"1")");
            return answer != std::string::npos && count(received.substr(answer), ping) >= 3;
        })) << received;
        // Checked after three further pings, so a late answer to the stalled call has had some
        // time to appear.
        EXPECT_EQ(received.find(R"("invocationId":"0")"), std::string::npos) << received;
        EXPECT_FALSE(closed);
    }
    {
        Support::DevServerProcess process({"--exit-after-handshake"});
        WebSocketClient socket;
        std::string received;
        bool closed = false;
        open(socket, received, closed, process.HubUrl());
        // The call travels in the same message as the handshake, so it is already sent when the
        // server ends, and must still get no answer.
        socket.Send(HubProtocol::FormatHandshakeRequest() +
                    R"({"type":1,"invocationId":"0","target":"GetUtcTime","arguments":[]})" + RS);
        ASSERT_TRUE(Support::PumpUntil(loop, [&] { return closed; }));
        // The handshake was answered, nothing after it; and nobody listens any more.
        EXPECT_EQ(received, "{}" + RS);
        HttpClient client;
        HttpRequest request;
        request.Url = process.BaseUrl() + "remote-config";
        // With no listener there is no reply to carry a status, so the failure arrives as an
        // exception, unlike the 404 and 500 replies above.
        EXPECT_THROW(Support::Await(loop, client.SendAsync(request)), NetworkException);
    }
}

} // namespace
