/*
 * Tests the remote configuration client against an in-process server, on a wall clock that moves
 * only when a test advances it. A fetch brings the document in and caches it on disk, an
 * activation makes it current, and a reset followed by new use plays a restart that has to find
 * both again. The client and Application hold process-wide state, so the fixture resets them
 * before and after each test. The server's fetch count tells a real request from an answer out of
 * the cache.
 */
#include "Platform/Engine/Application.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseException.h"
#include "Platform/Sdk/Firebase/FirebaseRemoteConfig.h"
#include "RemoteConfigDocument.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/GlobalResets.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Sdk::Firebase::FirebaseApp;
using Platform::Sdk::Firebase::FirebaseRemoteConfig;

// Covers FirebaseApp as well, whose options the fixture sets but does not reset itself.
const Support::GlobalReset remoteConfigReset{[]
                                             {
                                                 FirebaseRemoteConfig::Reset();
                                                 FirebaseApp::Reset();
                                             }};

// The stand-in over a local server's document, in a data folder of its own, on a device clock
// the test moves by hand.
class RemoteConfigStandInTest : public testing::Test
{
protected:
    // The variable is set from the folder's path, so folder has to stay declared before dataDir:
    // members are built in the order of their declaration.
    RemoteConfigStandInTest() : dataDir("DRAPO_DATA_DIR", folder.Path().string())
    {
        // Drops what an earlier test left in memory, now that the environment names this test's
        // own folder.
        Platform::Engine::Application::Reset();
        FirebaseRemoteConfig::Reset();
        Platform::Sdk::Firebase::AppOptions options;
        options.RemoteConfigUrl = server.BaseUrl() + "remote-config";
        FirebaseApp::SetOptions(options);
        // The document holds JSON: one object and one quoted string. An object is read back as its
        // JSON text, a string without its quotes.
        document().Set("tutorial", R"({"IsConceptShowPanelEnabled":true})");
        document().Set("apiLink", R"("http://text.example/")");
    }
    ~RemoteConfigStandInTest() override
    {
        // This body runs before the members are destroyed, so the client is reset while its
        // folder, clock, loop and server still exist.
        FirebaseRemoteConfig::Reset();
        Platform::Engine::Application::Reset();
    }

    DevServer::RemoteConfigDocument& document() { return server.Server().RemoteConfig(); }
    FirebaseRemoteConfig& sdk() { return FirebaseRemoteConfig::DefaultInstance(); }
    void Fetch(TimeSpan lifetime) { Support::Await(loop, sdk().FetchAsync(lifetime)); }
    bool Activate() { return Support::Await(loop, sdk().ActivateAsync()); }
    std::string Value(const std::string& key) { return sdk().GetValue(key).StringValue(); }
    // A new process over the same data folder.
    void Restart() { FirebaseRemoteConfig::Reset(); }

    Support::TempFolder folder;
    Support::ScopedEnvironment dataDir;
    std::shared_ptr<Platform::Engine::VirtualWallClock> device = std::make_shared<Platform::Engine::VirtualWallClock>(
        DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    // Made from device, so it must stay declared after it. Tests move the time through device.
    Support::ScopedWallClock deviceClock{device};
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
};

TEST_F(RemoteConfigStandInTest, FetchedValuesBecomeCurrentOnlyWhenActivatedAndSurviveARestart)
{
    Fetch(TimeSpan::Zero());
    EXPECT_EQ(Value("tutorial"), "") << "fetched values are not current before activation";
    EXPECT_TRUE(Activate());
    EXPECT_FALSE(Activate()) << "nothing new to activate";

    EXPECT_EQ(Value("tutorial"), R"({"IsConceptShowPanelEnabled":true})");
    EXPECT_EQ(Value("apiLink"), "http://text.example/") << "a text value is its text";
    EXPECT_EQ(Value("missing"), "");
    EXPECT_EQ(sdk().Info().FetchTime, device->UtcNow());

    Restart();
    // Nothing is fetched or activated after the restart, so both the value and the fetch time must
    // come from the disk.
    EXPECT_EQ(Value("tutorial"), R"({"IsConceptShowPanelEnabled":true})");
    EXPECT_EQ(sdk().Info().FetchTime, DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(FirebaseRemoteConfig::CachePath().c_str(), &info), 0);
    // The mask leaves only the permission bits; 0600 lets the owner read and write and gives
    // nobody else access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RemoteConfigStandInTest, GoesToTheServerOnlyWhenTheCacheIsOlderThanTheLifetime)
{
    Fetch(TimeSpan::FromHours(12));
    EXPECT_EQ(document().FetchCount(), 1) << "nothing cached yet";
    Fetch(TimeSpan::Zero());
    EXPECT_EQ(document().FetchCount(), 2) << "a zero lifetime always goes";

    // The cache dates from 12:00 on 1 March. At 11 hours it is younger than the 12 hour lifetime,
    // so no request is made. Two hours later it is 13 hours old and the third request goes out, at
    // 01:00 on 2 March. The answer from the cache must not renew the fetch time, or the age would
    // then be only 2 hours.
    device->Advance(TimeSpan::FromHours(11));
    Restart();
    Fetch(TimeSpan::FromHours(12));
    EXPECT_EQ(document().FetchCount(), 2) << "served from the cache of the earlier run";

    device->Advance(TimeSpan::FromHours(2));
    Fetch(TimeSpan::FromHours(12));
    EXPECT_EQ(document().FetchCount(), 3);
    EXPECT_EQ(sdk().Info().FetchTime, DateTime(2024, 3, 2, 1, 0, 0, DateTimeKind::Utc));
}

TEST_F(RemoteConfigStandInTest, ACorruptCacheIsDroppedWithAWarningAndFetchedAnew)
{
    Fetch(TimeSpan::Zero());
    EXPECT_TRUE(Activate());
    Restart();
    // Written after the restart, so that the next use has to read this file. The text lacks its
    // closing brace and has a word where the ticks belong. The temporary stream closes at the end
    // of the statement, so the text is on disk before the value is read.
    std::ofstream(FirebaseRemoteConfig::CachePath(), std::ios::trunc) << R"({"FetchTimeTicks": "soon")";

    // The capture has to begin before Value, because that first use loads the cache and logs the
    // warning.
    Support::LogCapture log;
    EXPECT_EQ(Value("tutorial"), "");
    const auto lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const Support::LoggedLine& line)
                            {
                                return line.type == Platform::LogType::Warning &&
                                       line.text.find("cannot be read; it is dropped and fetched anew") !=
                                           std::string::npos;
                            }));
    // The clock has not moved, so an intact cache would satisfy this lifetime. The second request
    // shows that the fetch time was dropped along with the values.
    Fetch(TimeSpan::FromHours(12));
    EXPECT_EQ(document().FetchCount(), 2) << "no cache left to serve from";
}

TEST_F(RemoteConfigStandInTest, AFailedFetchIsAnErrorOfItsTaskAndKeepsTheValues)
{
    Fetch(TimeSpan::Zero());
    EXPECT_TRUE(Activate());
    document().FailNextFetches(1);
    // Started without the Fetch helper, so that the faulted task itself can be examined.
    auto failed = sdk().FetchAsync(TimeSpan::Zero());
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return failed.IsCompleted(); }));
    ASSERT_TRUE(failed.IsFaulted());
    const auto* error = Platform::TryGetException<Platform::Sdk::Firebase::FirebaseException>(failed.Exception());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Message(), "The remote configuration fetch failed with status 500.");
    EXPECT_EQ(Value("tutorial"), R"({"IsConceptShowPanelEnabled":true})");
    EXPECT_EQ(sdk().Info().FetchTime, DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
}

} // namespace
