// The server-error policy's offline blocker as a player meets it: the client boots in this process
// against the local server; once the boot has ended a server call fails, the blocker comes up on
// the popup layer over the screen, and a tap on its button, found by name, reboots the game once.

#include "Api/Server/IServerTime.h"
#include "CompositionRoot/RootScene.h"
#include "OperationTable.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace
{

using namespace Platform::Engine;

// The first active object named `name` under `root`, depth first.
GameObject* Below(Transform& root, const std::string& name)
{
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
    {
        GameObject& child = root.GetChild(i).GetGameObject();
        if (!child.ActiveInHierarchy())
            continue;
        if (child.Name() == name)
            return &child;
        if (auto* found = Below(child.GetTransform(), name))
            return found;
    }
    return nullptr;
}

// Plays the player: waits for the boot to end, makes a server call that the server fails, waits
// for the blocker, taps its button, then waits for the reboot's boot to end and quits.
class OfflinePlayer final : public Behaviour
{
public:
    std::filesystem::path data;
    DevServer::Server* server = nullptr;

    struct Outcome
    {
        bool failedCall = false;
        bool blockerSeen = false;
        bool tapped = false;
        bool rebooted = false;
    };
    // Outlives the component, which ends with the engine.
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

protected:
    void Update() override
    {
        auto* container = Engine::Require().Scenes().RootContainer();
        if (container == nullptr)
            return;
        const std::string log = Support::ClientLog(data);
        const auto booted = Support::LinesWith(log, "Main sequence successfully finished").size();
        if (!outcome->failedCall)
        {
            if (booted < 2 || Support::LinesWith(log, "Background init data loading completed").empty())
                return;
            outcome->failedCall = true;
            server->Operations().Switches("GetUtcTime").FailNext("the server is down");
            _time = container->Resolve<Drapo::Shared::IServerTime>();
            _call.emplace(Call(_time));
            return;
        }
        if (!outcome->tapped)
        {
            GameObject* blocker = GameObject::Find("BlockerPopup");
            GameObject* button = blocker ? Below(blocker->GetTransform(), "ActionButton") : nullptr;
            if (button == nullptr)
                return;
            outcome->blockerSeen = true;
            const auto corners = static_cast<RectTransform&>(button->GetTransform()).GetWorldCorners();
            const Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
            Engine::Require().QueuePlatformEvent(PlatformEvent::PointerDown(0, centre));
            Engine::Require().QueuePlatformEvent(PlatformEvent::PointerUp(0, centre));
            outcome->tapped = true;
            return;
        }
        if (booted >= 4 && !outcome->rebooted)
        {
            outcome->rebooted = true;
            Application::Quit();
        }
    }

private:
    // The failure is the error handler's to show; the call itself only ends failed.
    static Platform::Task<> Call(std::shared_ptr<Drapo::Shared::IServerTime> time)
    {
        try
        {
            co_await time->GetUtcTime();
        }
        catch (...)
        {
        }
    }

    std::shared_ptr<Drapo::Shared::IServerTime> _time;
    std::optional<Platform::Task<>> _call;
};

TEST(OfflineBlockerTest, AFailedServerCallShowsTheBlockerWhoseButtonRebootsOnce)
{
    Support::InProcessDevServer server;
    Support::TempFolder folder;
    const auto data = folder.Path() / "client";
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);

    Drapo::CompositionRoot::RootScene root;
    std::shared_ptr<OfflinePlayer::Outcome> outcome;
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    std::vector<const char*> argv{"drapo",    "--headless",    "--frames",   "3000",
                                  "--server", address.c_str(), "--data-dir", data.c_str()};
    ASSERT_EQ(EngineHost::Main(static_cast<int>(argv.size()), argv.data(),
                               [&](Engine& engine, const EngineHostOptions& options)
                               {
                                   root.Start(engine, options);
                                   auto& object = GameObject::Create("OfflinePlayer");
                                   Object::DontDestroyOnLoad(object);
                                   auto& player = object.AddComponent<OfflinePlayer>();
                                   player.data = data;
                                   player.server = &server.Server();
                                   outcome = player.outcome;
                               }),
              0);
    ASSERT_NE(outcome, nullptr);
    const std::string log = Support::ClientLog(data);
    EXPECT_TRUE(outcome->failedCall);
    EXPECT_TRUE(outcome->blockerSeen) << log;
    EXPECT_TRUE(outcome->tapped);
    EXPECT_TRUE(outcome->rebooted) << log;
    EXPECT_EQ(Support::LinesWith(log, "therefore showing offline dialog").size(), 1u) << log;
    EXPECT_EQ(Support::LinesWith(log, "Reboot initiated").size(), 1u);
    EXPECT_EQ(Support::LinesWith(log, "No popup view shows the offline popup").size(), 0u);
}

} // namespace
