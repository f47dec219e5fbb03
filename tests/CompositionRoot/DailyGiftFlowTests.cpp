// The daily gift in the whole game, in this process, against the local server: once the boot has
// ended the player opens the bank from the currency bar; the daily gift button at its top shows
// the claim look for a new player; its tap opens the daily bonus dialog, whose Collect claims the
// boosted gift: both wallets gain its rewards and the button counts down to the next day's moment.

#include "BootEndSubscription.h"
#include "DailyGiftSteps.h"
#include "CompositionRoot/RootScene.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Api/User/IUserData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/SceneManager.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;

// What the player saw, for the test to judge after the run. It is shared by pointer, as the
// player's object does not outlast the engine.
struct Seen : Support::DailyGiftRecord
{
    bool bootEnded = false;
    int profileId = 0;
};

// Plays the player's part once the boot has ended: the daily gift's claim, then the game quits.
class Player final : public Platform::Engine::Behaviour
{
public:
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();

protected:
    // Called each frame and never waits: it returns early until a root container exists and the
    // boot has ended, then takes one step of the claim per frame.
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        // Unscaled, so a changed time scale does not stretch or shorten the time the steps go by.
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        // The callback holds its own share of the record and does not touch the player itself.
        _bootEnd.Once(*this, *container, [seen = seen](const Platform::Unit&) { seen->bootEnded = true; });
        if (!seen->bootEnded)
            return;
        // Zero stands for not known yet: a missing cached id becomes 0 and is asked for again in
        // the next frame.
        if (seen->profileId == 0)
            seen->profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
        // Any state but Going ends the game, success and failure alike; the stage left in the
        // record tells the test which it was.
        if (_claim.Step(*container, now, *seen) != Support::DailyGiftSteps::State::Going)
            Platform::Engine::Application::Quit();
    }

private:
    Support::BootEndSubscription _bootEnd;
    Support::DailyGiftSteps _claim;
};

class DailyGiftFlowTest : public testing::Test
{
protected:
    DailyGiftFlowTest()
    {
        // The members are already initialised when this body runs, so the path is set. The
        // folder's permissions are then replaced with access for its owner alone.
        std::filesystem::create_directories(data);
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    }

    std::shared_ptr<Seen> Run()
    {
        // Declared outside the engine's call, because the start callback uses it by reference and
        // the engine runs inside that call.
        Drapo::CompositionRoot::RootScene root;
        std::shared_ptr<Seen> seen;
        // The pointers into address and dataText stay valid, as both are members of the fixture.
        // The frame count bounds a run in which the player never gets to quit.
        std::vector<const char*> argv{"drapo",    "--headless",    "--frames",   "3000",
                                      "--server", address.c_str(), "--data-dir", dataText.c_str()};
        // An expectation, not an assertion: this function returns a value, and gtest's fatal
        // assertions need a void one.
        EXPECT_EQ(Platform::Engine::EngineHost::Main(
                      static_cast<int>(argv.size()), argv.data(),
                      [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
                      {
                          root.Start(engine, options);
                          auto& object = GameObject::Create("Player");
                          // Keeps the player alive across the scene changes of the boot.
                          Platform::Engine::Object::DontDestroyOnLoad(object);
                          auto& player = object.AddComponent<Player>();
                          seen = player.seen;
                      }),
                  0);
        return seen;
    }

    // Reads the ledger in the server's own memory, at the server's clock, so the figure does not
    // pass through the client.
    int ServerBalance(int profileId, Currency currency)
    {
        return server.Server()
            .Ledger()
            .Read(profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow())
            .Balance(currency);
    }

    // The order of the members counts: the address needs the started server's port, and dataText
    // needs data, which needs the folder.
    Support::InProcessDevServer server{DevServer::ServerOptions{.TutorialDone = true}};
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    Support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "client";
    const std::string dataText = data.string();
};

TEST_F(DailyGiftFlowTest, TheBanksButtonClaimsTheBoostedGiftIntoBothWalletsAndCountsToTheNextDay)
{
    auto seen = Run();
    ASSERT_TRUE(seen);
    const std::string log = Support::ClientLog(data);
    // Has to come before the balances: a run that stopped early may lack them, and the stage with
    // the log tells where it stopped.
    ASSERT_EQ(seen->stage, "done") << "stopped at " << seen->stage << ": " << log;
    EXPECT_TRUE(seen->badgeShown) << "the currency bar's badge tells of the gift";
    EXPECT_EQ(seen->after.at(Currency::Coin), seen->before.at(Currency::Coin) + 100);
    EXPECT_EQ(seen->after.at(Currency::Diamond), seen->before.at(Currency::Diamond) + 2);
    EXPECT_TRUE(seen->counterAfter) << "the button counts to the next day";
    // Only the hours and minutes are matched, as the seconds depend on when the button was read:
    // 23:59:58 passes, 23:58:59 does not.
    EXPECT_NE(seen->timerAfter.find("23:59:"), std::string::npos) << seen->timerAfter;
    for (Currency currency : {Currency::Coin, Currency::Diamond})
        EXPECT_EQ(ServerBalance(seen->profileId, currency), seen->after.at(currency)) << "client and server agree";
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

} // namespace
