// The web offer marketplace's services over fake server, dialog and scenes, on the stepped frame
// clock: the signed link, the exchange after the player's return with its tries and pending
// reward, its show on the Challenges scene, the start-up step and the remote switch.

#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceDisabledService.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Bank/FakePartnerExchanges.h"
#include "Support/Fakes/Rewards/FakeRewardDialog.h"
#include "Support/Fakes/Scenes/FakeSceneService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::ApplicationLayer::ZUDAMarketplace;
using Drapo::ApplicationLayer::Scenes::TypedScene;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Events::BalanceUpdateEvent;
using Drapo::Shared::Models::Events::DrapoEvents;
using Platform::Engine::Application;

constexpr const char* PlacementId = "a1b2c3";
constexpr const char* Secret = "0123456789abcdef0123456789abcdef01234567";
// Ends in "?", so the query follows it directly: `SignedLink` is this text plus
// "id=...&uid=...&token=...".
constexpr const char* Site = "https://market.test/offers?";
// sha1sum of "a1b2c3" + "12345" + Secret.
constexpr const char* SignedLink =
    "https://market.test/offers?id=a1b2c3&uid=12345&token=357887cf0d8267c72374ab15d71fda21c1d28211";

// Server events that carry balance updates alone. Each update is {before, after, currency}: {100,
// 140, Diamond} is a gain of 40, and {100, 100, Diamond} is no change.
DrapoEvents Updates(std::vector<BalanceUpdateEvent> updates)
{
    DrapoEvents events;
    events.BalanceUpdates = updates;
    return events;
}

// Holds the fakes and real services that each test wires together. The services are built on the
// first `Marketplace()` call rather than in the constructor, so a test can change the model, the
// credential or the wallet beforehand. Time is counted in `elapsed`, which `Run` advances and the
// server's answers read.
class ZUDAMarketplaceTest : public Support::EngineLoopTest
{
protected:
    ZUDAMarketplaceTest()
    {
        // Preferences open in this test's own temporary folder before the storage over them is
        // made, so a flag stored by one test does not reach another.
        Platform::Engine::PlayerPrefs::Open(data.Path());
        storage = std::make_shared<Framework::Storage::PlayerPrefsStorage>(Platform::DefaultLoggerShared());
        // The user id has to stay 12345, since the token in `SignedLink` is computed from it.
        user->profile = std::make_shared<Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>(12345, false);
        // Unlock level 0 and switched on, so a test that does not care about the switch or the
        // level is held back by neither.
        config->UpdateModel({0, true});
        // Addresses are recorded instead of opened. The callback captures `this`, so the
        // destructor has to take it out again; otherwise the application would keep a callback
        // into a destroyed fixture.
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        // The default answer notes when the call came and changes no balance. Tests that replace
        // it and still check times have to record `elapsed` themselves.
        server->answer = [this]
        {
            requestsAt.push_back(elapsed);
            return DrapoEvents{};
        };
    }
    ~ZUDAMarketplaceTest() override { Application::SetUrlOpener(nullptr); }

    // The service as its consumers get it: behind the switch.
    std::shared_ptr<Drapo::Api::Bank::IGCOWMarketplaceService> Marketplace()
    {
        // An empty `service` is the signal to build. After `service.reset()` the next call makes a
        // new currency service, exchange, service and switch from the present `credential`, while
        // storage, wallet, bank button and config carry over. Changing `credential` without the
        // reset has no effect on services already built.
        if (!service)
        {
            currency = std::make_shared<ZUDAMarketplaceCurrencyService>(server, wallet);
            exchange = std::make_shared<ZUDAMarketplaceExchange>(currency);
            service = std::make_shared<ZUDAMarketplaceService>(
                nullptr, profile, sync, dialog, scenes, storage, std::make_shared<ZUDAMarketplaceUrl>(credential, user),
                bankButton, exchange, std::make_shared<ZUDAMarketplaceAnalytics>(events), config, currency);
            // The switch wraps the same `service` object that tests also call directly for
            // `BankDialogClose`, so both routes act on one state.
            decorated = std::make_shared<ZUDAMarketplaceDisabledService>(service, config, credential);
        }
        return decorated;
    }

    // Steps 100 ms frames for `ms`, counting the time.
    void Run(int ms)
    {
        // Rounds up to whole frames: 250 would run three steps and count 300 ms.
        for (int step = 0; step < ms; step += 100)
        {
            Step(100);
            // Added after the step, so a call made during a frame is recorded with the time at
            // which that frame began.
            elapsed += 100;
        }
    }

    // Empty while nothing has been stored, which the tests tell apart from a stored false.
    std::optional<bool> StoredFlag() { return storage->LoadBool(ZUDAMarketplaceService::ZUDAExchangeOnBoot); }

    std::shared_ptr<ZUDAMarketplaceCredentialProdaction> credential =
        std::make_shared<ZUDAMarketplaceCredentialProdaction>(PlacementId, Secret, Site);
    std::shared_ptr<Support::Fakes::FakeUserData> user = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeSyncService> sync = std::make_shared<Support::Fakes::FakeSyncService>();
    std::shared_ptr<Support::Fakes::FakeRewardDialog> dialog = std::make_shared<Support::Fakes::FakeRewardDialog>();
    std::shared_ptr<Support::Fakes::FakeSceneService> scenes = std::make_shared<Support::Fakes::FakeSceneService>();
    Support::TempFolder data;
    std::shared_ptr<Framework::Storage::PlayerPrefsStorage> storage;
    std::shared_ptr<Drapo::ApplicationLayer::BankService::BankButtonState> bankButton =
        std::make_shared<Drapo::ApplicationLayer::BankService::BankButtonState>();
    std::shared_ptr<Support::Fakes::FakePartnerExchanges> server = std::make_shared<Support::Fakes::FakePartnerExchanges>();
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<ZUDAMarketplaceRemoteConfig> config = std::make_shared<ZUDAMarketplaceRemoteConfig>();
    std::shared_ptr<ZUDAMarketplaceCurrencyService> currency;
    std::shared_ptr<ZUDAMarketplaceExchange> exchange;
    std::shared_ptr<ZUDAMarketplaceService> service;
    std::shared_ptr<ZUDAMarketplaceDisabledService> decorated;
    std::vector<std::string> opened;
    // The `elapsed` time of each recorded exchange call. Its size also serves as the number of the
    // current try in answers that change from one try to the next.
    std::vector<int> requestsAt;
    int elapsed = 0;
};

TEST_F(ZUDAMarketplaceTest, TheSignedLinkOpensWithoutTheSecretInAnyLineAndARefusedSiteOpensNothing)
{
    // Capture starts before the first link is made, so the checks at the end cover the lines of
    // both the accepted and the refused site.
    Support::LogCapture logs;
    EXPECT_EQ(ZUDAMarketplaceUrl(credential, user).GetUrl(), SignedLink) << "id, uid, token in that order";
    Marketplace()->OpenMarketplace();
    EXPECT_EQ(opened, std::vector<std::string>{SignedLink});

    // A site address the URL policy refuses: nothing opens, one line naming the host only, and the
    // return starts nothing.
    credential = std::make_shared<ZUDAMarketplaceCredentialProdaction>(PlacementId, Secret, "http://market.test/offers?");
    // Forces a rebuild with the http address; without it the https link would simply open again.
    service.reset();
    opened.clear();
    Marketplace()->OpenMarketplace();
    Marketplace()->FocusChange(true);
    // Longer than the whole schedule of tries, whose last call comes 6000 ms after the return, so
    // a wrongly started exchange would be seen here.
    Run(10000);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(server->calls.Empty());
    int refusals = 0;
    for (const auto& line : logs.Lines())
    {
        // Checked on every captured line. The token is looked for as well as the secret, because a
        // logged link would expose a usable signature even without the secret itself.
        EXPECT_EQ(line.text.find(Secret), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("token="), std::string::npos) << line.text;
        if (line.text.find("\"market.test\"") != std::string::npos)
            ++refusals;
    }
    EXPECT_EQ(refusals, 1);
}

TEST_F(ZUDAMarketplaceTest, OnlyTheReturnFromTheSiteStartsThreeTriesAndUnchangedBalancesLeaveNothingPending)
{
    auto marketplace = Marketplace();
    marketplace->FocusChange(true);
    marketplace->OpenMarketplace();
    marketplace->FocusChange(false);
    Run(1000);
    EXPECT_TRUE(server->calls.Empty()) << "a focus gain before leaving and a focus loss start nothing";
    EXPECT_FALSE(StoredFlag().has_value());

    // The first answer has no updates and the later ones have an update from 100 to 100. Both have
    // to count as "no reward yet", or the tries would stop before the third.
    server->answer = [this]
    {
        requestsAt.push_back(elapsed);
        return requestsAt.size() == 1 ? DrapoEvents{} : Updates({{100, 100, Currency::Diamond}});
    };
    marketplace->FocusChange(true);
    // The flag is stored as soon as the return starts the exchange, before any frame has run, so a
    // game closed between tries still finds it at the next start.
    EXPECT_EQ(StoredFlag(), true);
    Run(20000);
    // The return came at 1000, so the waits of 1000 and 5000 ms give 2000 and 7000.
    EXPECT_EQ(requestsAt, (std::vector<int>{1000, 2000, 7000})) << "at once, after 1000 ms and 5000 ms more";
    EXPECT_FALSE(exchange->DrapoEvents().has_value());
    // No visit to the site precedes this focus gain, so it has to start nothing: the earlier
    // return has used up the visit.
    marketplace->FocusChange(true);
    Run(10000);
    EXPECT_EQ(requestsAt.size(), 3u) << "one return, one schedule";

    // A failing call ends the tries; the flag stays for the next start-up.
    server->fail = true;
    marketplace->OpenMarketplace();
    marketplace->FocusChange(true);
    Run(10000);
    // Three calls from the first return and one from this one. Had the failure been retried like
    // an empty answer, the count would be 6.
    EXPECT_EQ(server->calls.Count("ZudaExchange"), 4);
    EXPECT_EQ(StoredFlag(), true);
}

TEST_F(ZUDAMarketplaceTest, AChangeAtTheSecondTryIsShownOnceOnTheChallengesSceneWithTheBankLocked)
{
    auto marketplace = Marketplace();
    ASSERT_TRUE(marketplace->TryShowOnBootAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(server->calls.Empty()) << "no credit at start-up, no exchange; the scene listener is added";

    scenes->current = TypedScene::Challenges;
    // Nothing on the first try, then three changes on the second: 40 diamonds and 10 coins gained,
    // and the 40 ZUDA spent down to 0.
    server->answer = [this]
    {
        requestsAt.push_back(elapsed);
        return requestsAt.size() == 1 ? DrapoEvents{}
                                      : Updates({{100, 140, Currency::Diamond}, {50, 60, Currency::Coin}, {40, 0, Currency::ZUDA}});
    };
    marketplace->OpenMarketplace();
    marketplace->FocusChange(true);
    Run(10000);
    // The change found at 1000 ends the schedule, so the third try, due at 6000, is not made.
    EXPECT_EQ(requestsAt, (std::vector<int>{0, 1000}));
    ASSERT_TRUE(exchange->DrapoEvents().has_value());
    EXPECT_TRUE(dialog->calls.Empty()) << "already on the Challenges scene: nothing until the next change or bank close";

    // Keeps the dialog's task pending until `Close()`, which makes the state between showing and
    // applying visible to the checks below.
    dialog->holdOpen = true;
    // Arriving at another scene leaves the reward pending; the arrival at Challenges that follows
    // is what shows it.
    scenes->focusChanged.OnNext(TypedScene::DressUp);
    EXPECT_TRUE(dialog->calls.Empty());
    scenes->focusChanged.OnNext(TypedScene::Challenges);
    ASSERT_EQ(dialog->calls.All(), std::vector<std::string>{"Show(Bank/ZUDARewardHeader, Bank/ZUDARewardBody)"});
    // All three updates reach the dialog, including the ZUDA that was spent.
    EXPECT_EQ(dialog->shown[0]->size(), 3u);
    EXPECT_TRUE(bankButton->DisableInteract()) << "the bank stays shut while the gift is open";
    // The 40 is the diamond gain, 140 - 100; the 10 coins cause no event of their own. The place
    // is "main_scene" here and "app_start" when the start-up step shows the reward.
    EXPECT_EQ(events->calls.Of("TrackGetFreeDiamonds"),
              std::vector<std::string>{"TrackGetFreeDiamonds(Offer, 40, main_scene, zuda_marketplace)"});
    // Already cleared while the dialog is open, not after it closes.
    EXPECT_EQ(StoredFlag(), false);
    // Both triggers that can show a reward are fired while the first dialog is open, and neither
    // may open a second.
    service->BankDialogClose();
    scenes->focusChanged.OnNext(TypedScene::Challenges);
    EXPECT_EQ(dialog->calls.Count("Show"), 1) << "one show at a time";
    EXPECT_TRUE(sync->synced.empty()) << "applied once the dialog has closed";

    dialog->Close();
    // One frame lets the code waiting on the dialog continue; the events are applied and the bank
    // reopened there.
    Step();
    ASSERT_EQ(sync->synced.size(), 1u);
    EXPECT_FALSE(bankButton->DisableInteract());
    EXPECT_FALSE(exchange->DrapoEvents().has_value());
    // The same two triggers again, now with the dialog closed. The exchange no longer holds
    // events, so there is nothing left to show.
    service->BankDialogClose();
    scenes->focusChanged.OnNext(TypedScene::Challenges);
    EXPECT_EQ(dialog->calls.Count("Show"), 1) << "never twice";
}

// Showing used to leave the bank shut and the events unapplied when the dialog failed.
TEST_F(ZUDAMarketplaceTest, AFailedRewardDialogStillAppliesTheEventsReopensTheBankAndIsLogged)
{
    Support::LogCapture logs;
    // Called for its effect alone: it creates the `exchange` and `service` used directly below.
    Marketplace();
    scenes->current = TypedScene::Challenges;
    // The pending reward is placed by hand, so neither a visit to the site nor a server answer is
    // needed.
    exchange->SetDrapoEvents(Updates({{100, 140, Currency::Diamond}}));
    dialog->fail = true;
    // The current scene is already Challenges, so closing the bank is enough to show the reward
    // without a scene change.
    service->BankDialogClose();
    Step();
    EXPECT_EQ(dialog->calls.Count("Show"), 1);
    EXPECT_EQ(sync->synced.size(), 1u);
    EXPECT_FALSE(bankButton->DisableInteract());
    EXPECT_FALSE(exchange->DrapoEvents().has_value());
    int errors = 0;
    for (const auto& line : logs.Lines())
        if (line.type == Platform::LogType::Error &&
            line.text.find("ZUDAMarketplaceService Request from server failed. Message the dialog failed") !=
                std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
}

TEST_F(ZUDAMarketplaceTest, AtStartUpACreditIsExchangedOnceAndShownBeforeTheStepEnds)
{
    auto marketplace = Marketplace();
    // The ZUDA balance is what makes the start-up step call the server; with none, as in the
    // Challenges test, the step completes without a call.
    wallet->Set(Currency::ZUDA, 40);
    server->answer = [] { return Updates({{100, 140, Currency::Diamond}, {40, 0, Currency::ZUDA}}); };
    dialog->holdOpen = true;
    // The task is kept rather than awaited, so the test can look at it while the dialog is still
    // open.
    auto boot = marketplace->TryShowOnBootAsync();
    Step();
    EXPECT_FALSE(boot.IsCompleted()) << "the step waits for the dialog";
    EXPECT_EQ(server->calls.Count("ZudaExchange"), 1);
    EXPECT_EQ(events->calls.Of("TrackGetFreeDiamonds"),
              std::vector<std::string>{"TrackGetFreeDiamonds(Offer, 40, app_start, zuda_marketplace)"});
    dialog->Close();
    Step();
    EXPECT_TRUE(boot.IsCompletedSuccessfully());
    EXPECT_EQ(sync->synced.size(), 1u);

    // The credit was not taken from the wallet, so this second step calls the server again and
    // meets the failure.
    server->fail = true;
    auto failed = marketplace->TryShowOnBootAsync();
    Step();
    EXPECT_TRUE(failed.IsFaulted()) << "a failed exchange ends the step with its failure";
}

TEST_F(ZUDAMarketplaceTest, WhileSwitchedOffNothingPassesAndTheStoredFlagIsKept)
{
    struct Case
    {
        const char* name;
        ZUDAMarketplaceModel model;
        // False stands for a default-constructed credential, one without placement, secret or
        // site.
        bool credential;
    };
    const Case cases[] = {
        {"switched off", {0, false}, true},
        {"no credential in the settings", {0, true}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs its own build, or the second would run on the credential of the first.
        service.reset();
        config->UpdateModel(c.model);
        credential = c.credential ? std::make_shared<ZUDAMarketplaceCredentialProdaction>(PlacementId, Secret, Site)
                                  : std::make_shared<ZUDAMarketplaceCredentialProdaction>();
        // The stored flag and the credit below would each give an enabled service something to do,
        // so the empty results show the switch at work and not a lack of work.
        storage->SaveBool(ZUDAMarketplaceService::ZUDAExchangeOnBoot, true);
        wallet->Set(Currency::ZUDA, 40);
        auto marketplace = Marketplace();
        marketplace->Initialize();
        EXPECT_FALSE(marketplace->EnableBankButton());
        marketplace->OpenMarketplace();
        marketplace->FocusChange(true);
        EXPECT_TRUE(marketplace->TryShowOnBootAsync().IsCompletedSuccessfully());
        Run(10000);
        // Asked before the stored flag is checked, because an enabled service clears the flag when
        // it is asked this.
        EXPECT_FALSE(marketplace->ShouldShowOnBoot());
        EXPECT_EQ(StoredFlag(), true);
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(server->calls.Empty());
    }

    // Switched on again, the service finds the flag that the last case left in storage: the first
    // question gives true and clears it, the second gives false.
    service.reset();
    config->UpdateModel({0, true});
    credential = std::make_shared<ZUDAMarketplaceCredentialProdaction>(PlacementId, Secret, Site);
    EXPECT_TRUE(Marketplace()->ShouldShowOnBoot());
    EXPECT_FALSE(Marketplace()->ShouldShowOnBoot()) << "read and cleared";
}

TEST_F(ZUDAMarketplaceTest, TheButtonShowsFromTheUnlockLevelReadAtInitialize)
{
    config->UpdateModel({5, true});
    auto marketplace = Marketplace();
    // Takes level 5 from the model. Level 4 then hides the button and 5 shows it, so the limit
    // itself is included.
    marketplace->Initialize();
    profile->level = 4;
    EXPECT_FALSE(marketplace->EnableBankButton());
    profile->level = 5;
    EXPECT_TRUE(marketplace->EnableBankButton());
    // The player is at level 5, so a service that read the model again would now hide the button.
    config->UpdateModel({9, true});
    EXPECT_TRUE(marketplace->EnableBankButton()) << "a later model does not move the level";
}

TEST(ZUDAMarketplaceRemoteConfigTest, TheZUDAKeyReadsIntoTheSwitchAndAValueWithoutMembersIsOff)
{
    Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable table;
    auto config = std::make_shared<ZUDAMarketplaceRemoteConfig>();
    table.Attach<ZUDAMarketplaceModel>(config);
    const auto& rows = table.Rows();
    // The row is found by its key, so the test also fails if the model is attached under another
    // name.
    const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Key == "ZUDA"; });
    ASSERT_NE(row, rows.end());
    Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable::Run(*row, R"({"LevelToUnlockButton":5,"IsEnabled":true})");
    EXPECT_EQ(config->Model().LevelToUnlockButton, 5);
    EXPECT_TRUE(config->Model().IsEnabled);
    // Run after a value that set both members, so it shows that missing members go back to false
    // and 0 instead of keeping true and 5.
    Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable::Run(*row, "{}");
    EXPECT_FALSE(config->Model().IsEnabled);
    EXPECT_EQ(config->Model().LevelToUnlockButton, 0);
}

} // namespace
