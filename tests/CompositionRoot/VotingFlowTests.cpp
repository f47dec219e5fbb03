// Voting in the whole game, in this process, against the local server, for a player past the
// tutorial: the home screen's voting button opens the voting screen, a tap on the card brings the
// looks, five verdicts bring the reward stage, the submission pays the coins on both sides and the
// next batch's card flies in; the home button goes home with the voting scene unloaded. With the
// ad network's key and the pacing offering a video at every reward, the reward stage offers the
// video: the stand-in ad plays, its close pays the diamonds and the verdicts still pay the coins.

#include "Api/User/IUserData.h"
#include "BootEndSubscription.h"
#include "GiftDialogCollector.h"
#include "Framework/Wallet/IWallet.h"
#include "PlayerLedger.h"
#include "RemoteConfigDocument.h"
#include "ServerClock.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Sdk/IronSource/IronSource.h"
#include "Platform/Sdk/IronSource/IronSourceAdQuality.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"
#include "VotingSteps.h"
#include "WholeGameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{

using Drapo::Shared::Models::Balance::Currency;
using Platform::Engine::GameObject;

struct Seen : Support::GiftDialogRecord, Support::VotingRecord
{
    int profileId = 0;
};

class VotingPlayer final : public Platform::Engine::Behaviour
{
public:
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    // The reward stage's video offer is taken (the ad watched and closed), not skipped.
    bool watchVideo = false;

protected:
    void Update() override
    {
        auto& engine = Platform::Engine::Engine::Require();
        auto* container = engine.Scenes().RootContainer();
        if (container == nullptr)
            return;
        _bootEnd.Once(*this, *container, [this](const Platform::Unit&) { _bootEnded = true; });
        if (!_bootEnded)
            return;
        const double now = engine.Driver().UnscaledTime().TotalSeconds();
        if (seen->profileId == 0)
            seen->profileId =
                container->Resolve<Drapo::ApplicationLayer::UserServices::IUserData>()->CachedProfileId().value_or(0);
        _gifts.Step(now, *seen);
        if (!_opened)
        {
            auto* open = GameObject::Find("OpenVotingButton");
            if (open == nullptr || !open->ActiveInHierarchy())
                return;
            _opened = true;
            _voting.watchVideo = watchVideo;
            _voting.Opened(*container, now, *seen);
            open->GetComponent<Platform::Engine::Button>()->OnClick().Invoke();
            return;
        }
        switch (_voting.Step(*container, now, *seen))
        {
        case Support::VotingSteps::State::Going:
            return;
        case Support::VotingSteps::State::GaveUp:
            Platform::Engine::Application::Quit();
            return;
        case Support::VotingSteps::State::Done:
            // The close's loader goes 0.4 s after the unload: the game ends once it has.
            if (_doneAt < 0.0)
                _doneAt = now;
            if (now - _doneAt > 1.0)
                Platform::Engine::Application::Quit();
            return;
        }
    }

private:
    Support::BootEndSubscription _bootEnd;
    Support::GiftDialogCollector _gifts;
    Support::VotingSteps _voting;
    bool _bootEnded = false;
    bool _opened = false;
    double _doneAt = -1.0;
};

struct VotingRun
{
    std::shared_ptr<Seen> seen;
    DevServer::LedgerState ledger;
    std::string log;
};

// With `watchVideo` the game has the ad network's key (a build settings file) and the local
// server's pacing offers the video at every reward.
VotingRun PlayVoting(bool watchVideo = false)
{
    DevServer::ServerOptions options;
    options.TutorialDone = true;
    Support::InProcessDevServer server(options);
    Support::TempFolder folder;
    std::filesystem::path settings;
    if (watchVideo)
    {
        Platform::Sdk::IronSource::IronSource::Reset();
        Platform::Sdk::IronSource::IronSourceAdQuality::Reset();
        settings = folder.Path() / "settings.json";
        std::ofstream(settings) << R"({"IronSource":{"AppKey":"0d1e2a3b","Mode":"sdk"}})";
        std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        server.Server().RemoteConfig().Set(
            "extraRewardsFlow",
            R"({"RewardsFlow":[{"Placement":"Common","AdsStep":0,"SessionReuse":false,"OfferAds":true}]})");
    }
    std::shared_ptr<Seen> seen;
    const auto run = Support::RunWholeGameIn(server, 12000, folder.Path() / "client", settings,
                                             [&](Platform::Engine::Engine&, const std::filesystem::path&)
                                             {
                                                 auto& object = GameObject::Create("VotingPlayer");
                                                 Platform::Engine::Object::DontDestroyOnLoad(object);
                                                 auto& player = object.AddComponent<VotingPlayer>();
                                                 player.watchVideo = watchVideo;
                                                 seen = player.seen;
                                             });
    EXPECT_EQ(run.exitCode, 0);
    if (!seen)
        return {nullptr, {}, run.log};
    return {seen,
            server.Server().Ledger().Read(seen->profileId, *server.Server().Catalogue(), server.Server().Clock().UtcNow()),
            run.log};
}

TEST(VotingFlowTest, FiveVerdictsPayTheBatchOnBothSidesBringTheNextCardAndTheHomeButtonLeaves)
{
    const VotingRun run = PlayVoting();
    ASSERT_TRUE(run.seen);
    const Seen& seen = *run.seen;
    EXPECT_TRUE(seen.cardShown) << "stopped at " << seen.stage << ": " << run.log;
    EXPECT_FALSE(seen.firstChallenge.empty());
    EXPECT_EQ(seen.verdicts, 5);
    EXPECT_TRUE(seen.rewardStageShown) << "stopped at " << seen.stage;
    EXPECT_TRUE(seen.nextCardShown) << "stopped at " << seen.stage;
    EXPECT_EQ(seen.coinsAfter - seen.coinsBefore, 30) << "the batch's reward";
    EXPECT_EQ(run.ledger.Balance(Currency::Coin), seen.coinsAfter) << "client and server agree";
    EXPECT_EQ(seen.diamondsAfter, seen.diamondsBefore) << "no video watched";
    EXPECT_TRUE(seen.wentHome) << "stopped at " << seen.stage << ": " << run.log;
}

TEST(VotingFlowTest, WithAVideoOfferedTheRewardStagePlaysTheAdWhoseDiamondsArriveBesideTheCoins)
{
    const VotingRun run = PlayVoting(true);
    ASSERT_TRUE(run.seen);
    const Seen& seen = *run.seen;
    EXPECT_EQ(seen.verdicts, 5) << "stopped at " << seen.stage << ": " << run.log;
    ASSERT_TRUE(seen.videoOffered) << "stopped at " << seen.stage << ": " << run.log;
    ASSERT_TRUE(seen.videoClosed) << "the ad never offered its close: " << seen.stage << ": " << run.log;
    EXPECT_EQ(seen.dialogs, 1) << run.log;
    EXPECT_EQ(seen.gifts, (std::vector<std::pair<Currency, int>>{{Currency::Diamond, 5}}));
    EXPECT_EQ(seen.diamondsAfter - seen.diamondsBefore, 5) << "the video's diamonds";
    EXPECT_EQ(seen.coinsAfter - seen.coinsBefore, 30) << "the batch's reward";
    EXPECT_EQ(run.ledger.Balance(Currency::Diamond), seen.diamondsAfter) << "client and server agree";
    EXPECT_EQ(run.ledger.Balance(Currency::Coin), seen.coinsAfter);
    EXPECT_TRUE(seen.nextCardShown) << "stopped at " << seen.stage;
    EXPECT_TRUE(seen.wentHome) << "stopped at " << seen.stage << ": " << run.log;
    EXPECT_EQ(Support::LinesWith(run.log, " ERROR ").size(), 0u) << run.log;
}

} // namespace
