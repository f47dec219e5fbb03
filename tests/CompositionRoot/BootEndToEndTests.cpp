// The client as a player's machine runs it, against the local server as a process of its own: a
// new player boots through the progress and tutorial lists; once the tutorial's key steps are saved
// on the server, the next start on the same folders signs in as the same player and goes through
// the default and background lists to the challenges scene. Neither run writes an error line. And
// in this process: an in-place reboot once the first boot has ended boots the game again, also
// when it meets the tutorial's background start-up request under way.

#include "Api/Client/IApplicationReboot.h"
#include "CompositionRoot/RootScene.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "ServerDatabase.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Runs the client headless for a fixed number of frames; its exit status, -1 when it did not exit.
int RunClient(const std::string& server, const std::filesystem::path& data)
{
    return Support::RunProgram({DRAPO_EXECUTABLE, "--server", server, "--data-dir", data.string(), "--headless",
                                "--frames", "600"});
}

using Support::RunSql;

TEST(BootEndToEndTest, ANewPlayerBootsIntoTheTutorialAndAReturningOneThroughTheDefaultAndBackgroundLists)
{
    Support::TempFolder folders;
    const auto serverData = folders.Path() / "devserver";
    const auto clientData = folders.Path() / "client";
    for (const auto& folder : {serverData, clientData})
    {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }

    uint16_t port = 0;
    {
        Support::DevServerProcess server({"--data-dir", serverData.string()});
        port = server.Port();
        // No trailing slash: the client joins its REST paths to the address as it stands.
        ASSERT_EQ(RunClient("http://127.0.0.1:" + std::to_string(port), clientData), 0);
    }
    const std::string first = Support::ClientLog(clientData);
    EXPECT_EQ(Support::LinesWith(first, "Main sequence successfully finished").size(), 2u) << first;
    EXPECT_EQ(Support::LinesWith(first, "Requesting initialization tutorial data from server").size(), 1u);
    EXPECT_EQ(Support::LinesWith(first, "Loading challenges scene").size(), 1u);
    EXPECT_EQ(Support::LinesWith(first, " ERROR ").size(), 0u) << first;
    EXPECT_EQ(Support::LinesWith(first, "session_end").size(), 1u);

    // The tutorial's key steps, saved as its screens would have saved them.
    const auto database = serverData / "devserver.sqlite";
    ASSERT_EQ(RunSql(database, "SELECT COUNT(*) FROM accounts"), "1");
    RunSql(database, "UPDATE accounts SET onboarding = '[9,12]'");
    ASSERT_EQ(RunSql(database, "SELECT onboarding FROM accounts"), "[9,12]");

    {
        // The same address: the client keeps its sign-in per server address.
        Support::DevServerProcess server({"--data-dir", serverData.string(), "--port", std::to_string(port)});
        ASSERT_EQ(server.Port(), port);
        ASSERT_EQ(RunClient("http://127.0.0.1:" + std::to_string(port), clientData), 0);
    }
    const std::string second = Support::ClientLog(clientData).substr(first.size());
    EXPECT_EQ(Support::LinesWith(second, "Main sequence successfully finished").size(), 2u) << second;
    EXPECT_EQ(Support::LinesWith(second, "Requesting initialization tutorial data from server").size(), 0u);
    EXPECT_EQ(Support::LinesWith(second, "Loading challenges scene").size(), 1u);
    EXPECT_EQ(Support::LinesWith(second, "Background sequence Finished").size(), 1u) << second;
    EXPECT_EQ(Support::LinesWith(second, " ERROR ").size(), 0u) << second;
    // Still the one player.
    EXPECT_EQ(RunSql(database, "SELECT COUNT(*) FROM accounts"), "1");
}

// The seven sets the catalogue checks against the server's checksums: their names in the
// client's lines and the hub methods that download them whole.
struct CheckedSet
{
    const char* name;
    const char* download;
};
constexpr CheckedSet CheckedSets[] = {
    {"ShortClothesModel", "GetCompressedAllClothes"}, {"CollectionModel", "GetCollections"},
    {"ColorModel", "GetColors"},                      {"HairGroupModel", "GetHairGroups"},
    {"MakeupModel", "GetMakeups"},                    {"StickerModel", "GetStickers"},
    {"StyleModel", "GetStyles"},
};

// A returning player's start reads the catalogue sets the device keeps (the remote switches of
// the fallback configuration keep every set) and downloads none whose checksum still matches. Once
// the server has changed one set and the device's copy of another no longer reads, the next start
// downloads the changed one whole again, drops the unreadable one with one warning and takes it
// whole from the start-up reply, and keeps the other five as they were.
TEST(BootEndToEndTest, AReturningBootReadsTheStoredSetsAndDownloadsOnlyTheOnesThatNoLongerMatch)
{
    Support::TempFolder folders;
    const auto serverData = folders.Path() / "devserver";
    const auto clientData = folders.Path() / "client";
    const auto requests = folders.Path() / "requests.txt";
    for (const auto& folder : {serverData, clientData})
    {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    uint16_t port = 0;
    // One run of the client against a server process on the same folder and port; what the run
    // added to the client's log and to the server's request log.
    std::string clientLog;
    std::string requestLog;
    auto run = [&](std::vector<std::string> serverArguments, std::string& log, std::string& asked)
    {
        serverArguments.insert(serverArguments.end(),
                               {"--data-dir", serverData.string(), "--request-log", requests.string()});
        if (port != 0)
            serverArguments.insert(serverArguments.end(), {"--port", std::to_string(port)});
        {
            Support::DevServerProcess server(serverArguments);
            port = server.Port();
            ASSERT_EQ(RunClient("http://127.0.0.1:" + std::to_string(port), clientData), 0);
        }
        const std::string allLog = Support::ClientLog(clientData);
        const std::string allRequests = Support::ReadText(requests);
        log = allLog.substr(clientLog.size());
        asked = allRequests.substr(requestLog.size());
        clientLog = allLog;
        requestLog = allRequests;
    };

    // A new player (whose tutorial start keeps the sets of its start-up data), then past the
    // tutorial: the next starts take the default lists, whose start-up reply carries the
    // checksums.
    std::string log;
    std::string asked;
    run({}, log, asked);
    RunSql(serverData / "devserver.sqlite", "UPDATE accounts SET onboarding = '[9,12]'");
    run({}, log, asked);
    ASSERT_EQ(Support::LinesWith(log, "Background sequence Finished").size(), 1u) << log;
    EXPECT_EQ(Support::LinesWith(asked, "hub InitializeClient").size(), 1u) << asked;
    for (const auto& set : CheckedSets)
    {
        SCOPED_TRACE(set.name);
        EXPECT_EQ(Support::LinesWith(log, std::string(set.name) + "| Cache Validation Success").size(), 1u) << log;
        EXPECT_EQ(Support::LinesWith(asked, std::string("hub ") + set.download).size(), 0u) << asked;
    }
    EXPECT_EQ(Support::LinesWith(log, "Saving disabled for ").size(), 0u);
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;

    // The device's copy of the colours no longer reads; the server has changed its styles.
    Platform::Engine::PlayerPrefs::Open(clientData);
    Platform::Engine::PlayerPrefs::SetString("LastSavedColors", "{\"1\": not a record");
    Platform::Engine::PlayerPrefs::Save();
    Platform::Engine::PlayerPrefs::Close();
    run({"--change-set", "styles"}, log, asked);
    ASSERT_EQ(Support::LinesWith(log, "Background sequence Finished").size(), 1u) << log;
    EXPECT_EQ(Support::LinesWith(log, "\"LastSavedColors\" cannot be read and is dropped").size(), 1u) << log;
    EXPECT_EQ(Support::LinesWith(log, "StyleModel| Downloading All Items").size(), 1u) << log;
    EXPECT_EQ(Support::LinesWith(log, "StyleModel| Cache Validation Failed").size(), 1u)
        << "the download matches the server's checksum";
    for (const auto& set : CheckedSets)
    {
        SCOPED_TRACE(set.name);
        const bool changed = std::string(set.name) == "StyleModel";
        EXPECT_EQ(Support::LinesWith(log, std::string(set.name) + "| Cache Validation Success").size(), changed ? 0u : 1u)
            << log;
        EXPECT_EQ(Support::LinesWith(asked, std::string("hub ") + set.download).size(), changed ? 1u : 0u) << asked;
    }
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

// Asks for an in-place reboot once the client's log shows the first boot's two lists ended and
// the line `after` (a reboot cancels a call still under way).
class RebootAfterFirstBoot final : public Platform::Engine::Behaviour
{
public:
    std::filesystem::path data;
    std::string after;
    // Outlives the component, which ends with the engine.
    std::shared_ptr<bool> asked = std::make_shared<bool>(false);

protected:
    void Update() override
    {
        auto* container = Platform::Engine::Engine::Require().Scenes().RootContainer();
        if (*asked || container == nullptr)
            return;
        const std::string log = Support::ClientLog(data);
        if (Support::LinesWith(log, "Main sequence successfully finished").size() < 2 ||
            Support::LinesWith(log, after).empty())
            return;
        *asked = true;
        _reboot = container->Resolve<Drapo::Client::Dependencies::IApplicationReboot>();
        _rebooting.emplace(_reboot->RebootAsync());
    }

private:
    std::shared_ptr<Drapo::Client::Dependencies::IApplicationReboot> _reboot;
    std::optional<Platform::Task<>> _rebooting;
};

// Runs the client in this process against `server` for a new player, asking for an in-place
// reboot once the first boot has ended and its log shows `after`; the client's log.
std::string RunWithRebootAfter(Support::InProcessDevServer& server, const std::string& after)
{
    Support::TempFolder folder;
    const auto data = folder.Path() / "client";
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);

    Drapo::CompositionRoot::RootScene root;
    std::shared_ptr<bool> asked;
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    std::vector<const char*> argv{"drapo", "--headless", "--frames", "900", "--server", address.c_str(),
                                  "--data-dir", data.c_str()};
    EXPECT_EQ(Platform::Engine::EngineHost::Main(
                  static_cast<int>(argv.size()), argv.data(),
                  [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
                  {
                      root.Start(engine, options);
                      auto& object = Platform::Engine::GameObject::Create("RebootAfterFirstBoot");
                      Platform::Engine::Object::DontDestroyOnLoad(object);
                      auto& watcher = object.AddComponent<RebootAfterFirstBoot>();
                      watcher.data = data;
                      watcher.after = after;
                      asked = watcher.asked;
                  }),
              0);
    EXPECT_TRUE(asked && *asked);
    return Support::ClientLog(data);
}

TEST(BootEndToEndTest, AnInPlaceRebootBootsTheGameAgain)
{
    Support::InProcessDevServer server;
    const std::string log = RunWithRebootAfter(server, "Background init data loading completed");
    // Two lists per boot: the first and the reboot's.
    EXPECT_EQ(Support::LinesWith(log, "Reboot initiated").size(), 1u);
    EXPECT_EQ(Support::LinesWith(log, "Main sequence successfully finished").size(), 4u) << log;
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

// The server holds its answer to the tutorial's background start-up request, so the reboot meets
// it under way and cancels it: a cancellation, not an error; the second boot sends it again and
// gets its answer.
TEST(BootEndToEndTest, ARebootDuringTheBackgroundStartUpRequestCancelsItWithoutAnErrorAndBootsAgain)
{
    Support::InProcessDevServer server;
    const auto& request = DevServer::Operations::IServerInitialization::InitializeClient.Info;
    server.Server().Operations().Switches(request.HubMethod).StallNext();
    server.Server().Operations().RouteSwitches(request).SilenceNext();
    const std::string log = RunWithRebootAfter(server, "Start background init data loading");
    EXPECT_EQ(Support::LinesWith(log, "Reboot initiated").size(), 1u);
    EXPECT_EQ(Support::LinesWith(log, "Main sequence successfully finished").size(), 4u) << log;
    EXPECT_EQ(Support::LinesWith(log, "Background init data loading completed").size(), 1u) << log;
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

} // namespace
