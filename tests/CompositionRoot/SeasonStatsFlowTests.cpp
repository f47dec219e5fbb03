// The season statistics block in the whole game, in this process, against the local server: after
// the boot the home screen shows the title of the season running on the server's clock and the
// player's numbers of it as the server counts them.

#include "Api/User/IUserData.h"
#include "CompositionRoot/RootScene.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Text/Formatter.h"
#include "PlayerLedger.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/UI/Label.h"
#include "ServerClock.h"
#include "StartUpOperations.h"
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

// What the watcher last read from the screen, as raw label texts with their markup. It is held by
// a shared pointer so that the test can compare it after the engine has ended.
struct SeenStats
{
    std::string title;
    std::string looks;
    std::string stars;
    std::string score;
    std::string coins;
    std::string diamonds;
    int profileId = 0;
};

// Quits once the season block shows all its numbers.
class SeasonStatsWatcher final : public Platform::Engine::Behaviour
{
public:
    // The test copies this pointer in the start hook; the record therefore outlives the component,
    // which belongs to the engine's run.
    std::shared_ptr<SeenStats> seen = std::make_shared<SeenStats>();

protected:
    void Update() override
    {
        // Both objects are looked up again on each update. Until the two exist at once nothing is
        // read and no frame is counted.
        auto* all = Platform::Engine::GameObject::Find("AllStats");
        auto* title = Platform::Engine::GameObject::Find("SeasonTitle");
        if (all == nullptr || title == nullptr)
            return;
        // Gives the text of the statistic called `name`: from a label on that child of the block
        // itself, else from the first of its own children that has one. Empty when neither is
        // found, which the comparisons in the test then show as a failure.
        auto text = [all](const char* name)
        {
            for (std::size_t i = 0; i < all->GetTransform().ChildCount(); ++i)
            {
                auto& child = all->GetTransform().GetChild(i).GetGameObject();
                if (child.Name() == name)
                {
                    if (auto* label = child.GetComponent<Platform::Engine::Label>())
                        return label->Text();
                    // One level further down and no deeper, for a statistic whose named object
                    // merely holds the label.
                    for (std::size_t j = 0; j < child.GetTransform().ChildCount(); ++j)
                        if (auto* inner = child.GetTransform().GetChild(j).GetGameObject().GetComponent<Platform::Engine::Label>())
                            return inner->Text();
                }
            }
            return std::string();
        };
        // The texts are overwritten on each frame, so what stays is the reading of the last frame
        // before the quit, not a number still counting up.
        seen->title = title->GetComponent<Platform::Engine::Label>()->Text();
        seen->looks = text("Looks");
        seen->stars = text("Stars");
        seen->score = text("Score");
        // The currency bar counts the start-up reply's balances in: wait until both counts and
        // their colours have ended.
        auto label = [](const char* name)
        {
            auto* object = Platform::Engine::GameObject::Find(name);
            auto* found = object != nullptr ? object->GetComponent<Platform::Engine::Label>() : nullptr;
            return found != nullptr ? found->Text() : std::string();
        };
        seen->coins = label("CoinsLabel");
        seen->diamonds = label("DiamondsLabel");
        // Counted before the comparison: the 149th frame with the block on screen still returns,
        // the 150th goes on to quit. Frames spent booting do not count.
        if (++_framesShown < 150)
            return;
        // Read last, when the boot has a signed-in player. The test needs the id to look the same
        // player up in the server's ledger; 0 stands for no cached id.
        if (auto* container = Platform::Engine::Engine::Require().Scenes().RootContainer())
            seen->profileId = container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()
                                  ->CachedProfileId()
                                  .value_or(0);
        // Ends Main well before the limit of 3000 frames when the block shows. Without the block
        // the run goes on to that limit and the record keeps its empty texts.
        Platform::Engine::Application::Quit();
    }

private:
    int _framesShown = 0;
};

TEST(SeasonStatsFlowTest, AfterTheBootTheHomeScreenShowsTheServersSeasonAndThePlayersNumbers)
{
    DevServer::ServerOptions options;
    options.TutorialDone = true;
    Support::InProcessDevServer server(options);
    // Set before the client boots, since the boot fetches them. The fractions are there to show
    // the rounding: 12.4 stars must appear as 12, 6 looks as 6, and a score of 4.26 as 4.3.
    server.Server().StartUp().SetSeasonNumbers({12.4, 6, 4.26});
    // The month comes from the server's clock in UTC, not from this machine's local time, as the
    // title must follow the server.
    const Platform::DateTimeOffset now = server.Server().Clock().UtcNow().ToUniversalTime();
    const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    Support::TempFolder folder;
    const auto data = folder.Path() / "client";
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);

    Drapo::CompositionRoot::RootScene root;
    std::shared_ptr<SeenStats> seen;
    // A named string, because argv holds its c_str() for the whole run; a temporary would be gone
    // before Main reads it.
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    std::vector<const char*> argv{"drapo", "--headless", "--frames", "3000", "--server", address.c_str(),
                                  "--data-dir", data.c_str()};
    EXPECT_EQ(Platform::Engine::EngineHost::Main(
                  static_cast<int>(argv.size()), argv.data(),
                  [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& hostOptions)
                  {
                      root.Start(engine, hostOptions);
                      auto& object = Platform::Engine::GameObject::Create("SeasonStatsWatcher");
                      // The watcher is created before the boot moves through its scenes, so it
                      // must survive scene loads to see the home screen.
                      Platform::Engine::Object::DontDestroyOnLoad(object);
                      seen = object.AddComponent<SeasonStatsWatcher>().seen;
                  }),
              0);
    // Still null if the start hook was not run; stops here before the record is read.
    ASSERT_TRUE(seen);
    const std::string log = Support::ClientLog(data);
    // Month() counts from 1 and the table from 0: March is 3 and is found at index 2.
    EXPECT_EQ(seen->title, std::string(months[now.Month() - 1]) + " season") << log;
    EXPECT_EQ(seen->looks, "<b>6</b> looks");
    // Each digit has its own bold tag, so 12 is two tagged digits, while the looks above have one
    // tag around the number.
    EXPECT_EQ(seen->stars, "<b>1</b><b>2</b> stars");
    EXPECT_EQ(seen->score, "4.3");
    // The currency bar over the home screen shows the server's balances.
    const auto ledger = server.Server().Ledger().Read(seen->profileId, *server.Server().Catalogue(),
                                                      server.Server().Clock().UtcNow());
    // Builds the markup the currency bar is expected to show. Sprite 0 goes with coins and 1 with
    // diamonds: 5 coins give "<sprite=0 tint><color=#FFFFFF>5</color>".
    const auto shown = [](int sprite, int amount)
    {
        return Platform::Text::Format("<sprite={0} tint><color=#FFFFFF>{1:N0}</color>", sprite, amount);
    };
    EXPECT_EQ(seen->coins, shown(0, ledger.Balances[static_cast<int>(Drapo::Shared::Models::Balance::Currency::Coin)]));
    EXPECT_EQ(seen->diamonds,
              shown(1, ledger.Balances[static_cast<int>(Drapo::Shared::Models::Balance::Currency::Diamond)]));
    EXPECT_EQ(Support::LinesWith(log, " ERROR ").size(), 0u) << log;
}

} // namespace
