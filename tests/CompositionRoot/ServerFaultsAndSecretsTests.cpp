// The whole client in the test's process, on the test engine's virtual clock, against the local
// server as a process of its own with its fault switches: a boot call the server never answers
// while it pings on fails at its deadline and the reboot boots once the server answers; a server
// killed right after the handshake takes the boot's offline path; and after a boot that signs a
// new player in, nothing the client wrote but its settings store holds the device id or the token.

#include "Api/Client/IApplicationReboot.h"
#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "CompositionRoot/RootScene.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Sdk/Firebase/Crashlytics.h"
#include "Platform/Sdk/Firebase/FirebaseAnalytics.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Support/ChildProgram.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Platform::TimeSpan;

class VirtualBootTest : public testing::Test
{
protected:
    VirtualBootTest()
    {
        fs::create_directories(data);
        fs::permissions(data, fs::perms::owner_all);
    }
    ~VirtualBootTest() override
    {
        _popupsAsked.Dispose();
        rebooting.reset();
        loop.reset();
        Platform::Engine::PlayerPrefs::Close();
    }

    // Starts the client as the engine host would, with the test engine's clock.
    void Start(const std::string& server)
    {
        const std::string folder = data.string();
        const char* argv[] = {"drapo", "--headless", "--server", server.c_str(), "--data-dir", folder.c_str()};
        const int argc = static_cast<int>(std::size(argv));
        const auto options = Platform::Engine::EngineHostOptions::Parse(argc, argv);
        const char* dataArguments[] = {"drapo", "--data-dir", folder.c_str()};
        Platform::Engine::Application::SetCommandLine(3, dataArguments);
        loop = std::make_unique<Support::EngineLoop>();
        root.Start(loop->Engine(), options);
    }

    // Frames of `frameMs` of virtual time, with a moment of real time before each for the
    // loopback I/O, until `done` holds; false when it still does not after a minute of real time.
    bool RunUntil(const std::function<bool()>& done, int frameMs = 16)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop->Step(frameMs);
        }
        return true;
    }

    // Counts the offline popups the server-error policy asks for, from the root scene's start.
    void CountOfflinePopups()
    {
        ASSERT_TRUE(RunUntil([&] { return loop->Scenes().RootContainer() != nullptr; }));
        auto policy = loop->Scenes().RootContainer()->Resolve<Drapo::Api::WebErrorHandler::IWebErrorHandle>();
        offlinePopups = std::make_shared<int>(0);
        _popupsAsked = policy->OnWebError().Subscribe([count = offlinePopups](const Platform::Unit&) { ++*count; });
    }
    // The offline popup's one way out, as the player taps it (this build has no view for it).
    void Retry()
    {
        auto reboot = loop->Scenes().RootContainer()->Resolve<Drapo::Client::Dependencies::IApplicationReboot>();
        rebooting.emplace(reboot->RebootAsync());
    }

    std::string Log() const { return Support::ClientLog(data); }
    size_t Lines(const std::string& part) const { return Support::LinesWith(Log(), part).size(); }
    TimeSpan Now() const { return Platform::FrameDriver::Current()->RealtimeSinceStartup(); }

    Support::TempFolder folder;
    const fs::path data = folder.Path() / "client";
    Drapo::CompositionRoot::RootScene root;
    std::unique_ptr<Support::EngineLoop> loop;
    std::shared_ptr<int> offlinePopups;
    std::optional<Platform::Task<>> rebooting;

private:
    Platform::Rx::Disposable _popupsAsked;
};

std::string Address(const Support::DevServerProcess& server)
{
    return "http://127.0.0.1:" + std::to_string(server.Port());
}

TEST_F(VirtualBootTest, AStalledBootCallFailsTheBootAtItsDeadlineAndTheRebootBootsOnceTheServerAnswers)
{
    // The server pings every 20 ms of real time, far more often than the frames below pass a
    // minute of virtual time, and leaves the first external-address call unanswered.
    Support::DevServerProcess server({"--keep-alive-ms", "20", "--stall", "GetNetworkInformation:1"});
    Start(Address(server));
    CountOfflinePopups();
    ASSERT_TRUE(RunUntil([&] { return Lines("Get network information from server for update ip address") == 1; }))
        << Log();
    const TimeSpan sent = Now();
    ASSERT_TRUE(RunUntil([&] { return Lines("Boot failed on step: Fetch external IP-Address") == 1; }, 250)) << Log();
    const TimeSpan waited = Now() - sent;
    EXPECT_GE(waited, TimeSpan::FromSeconds(60));
    EXPECT_LT(waited, TimeSpan::FromSeconds(62));
    const std::string failed = Log();
    // One error of the call, for the server-error policy: its time-out.
    const auto callErrors = Support::LinesWith(failed, "Failed to invoke Hubrix method GetNetworkInformation");
    ASSERT_EQ(callErrors.size(), 1u) << failed;
    EXPECT_NE(callErrors[0].find("The server did not answer the hub method GetNetworkInformation within 60 s."),
              std::string::npos)
        << callErrors[0];
    EXPECT_EQ(Support::LinesWith(failed, "therefore showing offline dialog").size(), 1u) << failed;
    EXPECT_EQ(Support::LinesWith(failed, "Main sequence successfully finished").size(), 0u);
    EXPECT_GE(*offlinePopups, 1);

    Retry();
    ASSERT_TRUE(RunUntil([&] { return Lines("Main sequence successfully finished") >= 1; })) << Log();
    EXPECT_EQ(Lines("Reboot initiated"), 1u);
    EXPECT_EQ(Lines("Get network information from server for update ip address"), 2u);
}

TEST_F(VirtualBootTest, AServerKilledBetweenTheHandshakeAndTheFirstCallTakesTheOfflinePath)
{
    Support::DevServerProcess server({"--exit-after-handshake"});
    Start(Address(server));
    CountOfflinePopups();
    ASSERT_TRUE(RunUntil([&] { return Lines("No internet connection. Boot failed on step: ") >= 1; })) << Log();
    const std::string log = Log();
    EXPECT_GE(*offlinePopups, 1);
    EXPECT_EQ(Support::LinesWith(log, "InvalidOperationException").size(), 0u) << log;
    EXPECT_EQ(Support::LinesWith(log, "Check the correct sequence").size(), 0u) << log;
}

// Runs `body` with the process's standard output and error going into `file`.
void WithOutputInto(const fs::path& file, const std::function<void()>& body)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const int target = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(target, 0);
    const int savedOut = ::dup(1);
    const int savedError = ::dup(2);
    ::dup2(target, 1);
    ::dup2(target, 2);
    body();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, 1);
    ::dup2(savedError, 2);
    ::close(savedOut);
    ::close(savedError);
    ::close(target);
}

bool Holds(const std::string& text, const std::vector<std::string>& secrets)
{
    for (const auto& secret : secrets)
        if (text.find(secret) != std::string::npos)
            return true;
    return false;
}

TEST_F(VirtualBootTest, NoFileButTheSettingsStoreAndNoLineOfOutputHoldsTheDeviceIdOrTheToken)
{
    // The device id the provider stored at an earlier run: a marker, so that it is known here.
    const std::string deviceId = Support::MarkerToken("device");
    {
        Platform::Engine::PlayerPrefsStore store(data);
        store.SetString(Framework::Storage::LocalStorageKeys::Strings::DeviceToken, deviceId);
    }
    Support::DevServerProcess server;
    const fs::path output = folder.Path() / "output.txt";
    WithOutputInto(output,
                   [&]
                   {
                       Start(Address(server));
                       // NOTE: the start-up data the boot asks for in the background is waited for:
                       // an end while it is under way frees the service its answer resumes.
                       ASSERT_TRUE(RunUntil([&] { return Lines("Main sequence successfully finished") >= 2 &&
                                                         Lines("Background init data loading completed") >= 1; }));
                       // The run ends as a player's does: the stored settings are saved at the quit.
                       loop.reset();
                   });
    ASSERT_EQ(Lines(" ERROR "), 0u) << Log();
    Platform::Engine::PlayerPrefs::Close();

    std::optional<std::string> token;
    {
        Platform::Engine::PlayerPrefsStore store(data);
        token = store.TryGetString(std::string(Framework::Storage::LocalStorageKeys::Strings::AccessTokenKeyPrefix) +
                                   Address(server) + "/");
        EXPECT_EQ(store.TryGetString(Framework::Storage::LocalStorageKeys::Strings::DeviceToken), deviceId);
    }
    ASSERT_TRUE(token) << "the boot signed a new player in";
    // The token whole and its signature alone, as a text cut short would carry it.
    const std::vector<std::string> secrets{deviceId, *token, token->substr(token->rfind('.') + 1)};

    const std::set<std::string> store{Platform::Engine::PlayerPrefsStore::FileName,
                                      std::string(Platform::Engine::PlayerPrefsStore::FileName) + "-wal",
                                      std::string(Platform::Engine::PlayerPrefsStore::FileName) + "-shm",
                                      Platform::Engine::PlayerPrefsStore::CopyFileName};
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        if (entry.path().parent_path() == data && store.count(name))
        {
            struct stat info
            {
            };
            ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
            continue;
        }
        ++files;
        EXPECT_FALSE(Holds(Support::ReadText(entry.path()), secrets)) << entry.path();
    }
    EXPECT_GE(files, 3u) << "the log, the crash records and the caches were looked at";
    EXPECT_FALSE(Holds(Support::ReadText(output), secrets)) << Support::ReadText(output);
    // The crash records name the user by its tag.
    EXPECT_NE(Support::ReadText(data / Platform::Sdk::Firebase::Crashlytics::RecordsFileName).find(" user: #"),
              std::string::npos);

    // The analytics sinks still got the device id the back ends expect.
    bool sent = false;
    for (const auto& event : Platform::Sdk::Firebase::FirebaseAnalytics::Events())
        for (const auto& parameter : event.Parameters)
            sent |= parameter.Name == "player_id" && std::get_if<std::string>(&parameter.Value) &&
                    std::get<std::string>(parameter.Value) == deviceId;
    EXPECT_TRUE(sent);
}

} // namespace
