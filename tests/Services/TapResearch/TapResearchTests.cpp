// The survey wall's service and exchanger over a fake provider and server, on the stepped frame
// clock: readiness gated by the start level, the start of the provider, the retry schedule
// after a dismissed survey and the exchange at game start.

#include "Framework/Wallet/Wallet.h"
#include "Services/TapResearch/TapResearchExchanger.h"
#include "Services/TapResearch/TapResearchService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Bank/FakePartnerExchanges.h"
#include "Support/Fakes/Bank/FakeTapResearchProvider.h"
#include "Support/Fakes/Rewards/FakeRewardDialog.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Fakes/User/FakeUserProfile.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::ApplicationCore::Service::TapResearch;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Events::BalanceUpdateEvent;
using Drapo::Shared::Models::Events::DrapoEvents;
using Status = Support::Fakes::FakeTapResearchProvider::Status;
using Settings = Kelbrin::Framework::Provider::TapResearch::TapResearchSettings;

// Used both as the placement id in the settings and in the expected ShowContent call, so the two
// cannot drift apart.
constexpr const char* Tag = "0123456789abcdef0123456789abcdef";

// Builds a server reply in which only the balances are filled in; all other fields keep their
// defaults.
DrapoEvents Updates(std::vector<BalanceUpdateEvent> updates)
{
    DrapoEvents events;
    events.BalanceUpdates = updates;
    return events;
}

// The service and the exchanger are built on first use and not in the constructor, so a test can
// first replace the provider, the model or the settings they are made from.
class TapResearchTest : public Support::EngineLoopTest
{
protected:
    // The player starts at level 2 with a start level of 3, one short of the gate, so a single
    // LevelUp(3) is enough to cross it.
    TapResearchTest()
    {
        settings->androidAppKey = "5f0c1e2d";
        settings->bankPlacementIdAndroid = Tag;
        SetLevel(2);
        model->UpdateModel({true, 3});
    }

    // Puts a new details object in place instead of changing the old one, so code that kept the
    // earlier pointer would go on seeing the old level. The 42 is the user id that later appears
    // in "InitializeByUserId(42)".
    void SetLevel(int level)
    {
        Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse details(42, false);
        details.Level = level;
        user->profile = std::make_shared<decltype(details)>(details);
    }

    // The player reaches `level`, as a level-up tells it.
    void LevelUp(int level)
    {
        // The stored profile is updated before the event goes out, so a listener that reads the
        // user data while handling the event already finds the new level.
        SetLevel(level);
        profile->levelChanged.OnNext({level, {}});
    }

    // Takes the provider, model and settings as they are at the first call; replacing them later
    // has no effect until service is reset. The readiness listener is attached right here, so
    // readiness holds everything told since the service was built.
    std::shared_ptr<TapResearchService> Service()
    {
        if (!service)
        {
            service = std::make_shared<TapResearchService>(provider, user, profile, model, settings, nullptr);
            service->TapResearchPlacementReadinessChanged().Subscribe([this](bool ready) { readiness.push_back(ready); })
                .LivesAsLongAsItsSource();
        }
        return service;
    }

    // Creates the service too if there is none yet, so both work on the same one. The member keeps
    // the exchanger alive, which lets tests call this and ignore the result.
    std::shared_ptr<TapResearchExchanger> Exchanger()
    {
        if (!exchanger)
            exchanger = std::make_shared<TapResearchExchanger>(dialog, sync, server, wallet, events, Service(), nullptr);
        return exchanger;
    }

    // Steps 100 ms frames for `ms`, counting the time.
    void Run(int ms)
    {
        // The time is rounded up to whole frames: Run(250) would step three times and count 300
        // ms.
        for (int step = 0; step < ms; step += 100)
        {
            Step(100);
            // Counted after the step, so a request made during a frame records the time at which
            // that frame began; the very first one records 0.
            elapsed += 100;
        }
    }

    std::shared_ptr<Support::Fakes::FakeTapResearchProvider> provider =
        std::make_shared<Support::Fakes::FakeTapResearchProvider>();
    std::shared_ptr<Support::Fakes::FakeUserData> user = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<TapResearchModel> model = std::make_shared<TapResearchModel>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Support::Fakes::FakeRewardDialog> dialog = std::make_shared<Support::Fakes::FakeRewardDialog>();
    std::shared_ptr<Support::Fakes::FakeSyncService> sync = std::make_shared<Support::Fakes::FakeSyncService>();
    std::shared_ptr<Support::Fakes::FakePartnerExchanges> server = std::make_shared<Support::Fakes::FakePartnerExchanges>();
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<TapResearchService> service;
    std::shared_ptr<TapResearchExchanger> exchanger;
    std::vector<bool> readiness;
    int elapsed = 0;
};

// Walks one service through its life: a ready survey held back at level 2, released by the
// level-up, hidden again, dismissed, and silence after disposal.
TEST_F(TapResearchTest, ReadinessIsToldOnlyFromTheStartLevelAndAgainWhenALevelUpReachesIt)
{
    auto survey = Service();
    provider->Raise(Status::PlacementOnContentReady);
    EXPECT_TRUE(readiness.empty()) << "below the start level the button never hears of a ready survey";
    EXPECT_FALSE(survey->IsPlacementReady());
    // The provider does not report again, so the service has to remember the readiness it held
    // back and tell it when the level is reached.
    LevelUp(3);
    EXPECT_EQ(readiness, std::vector<bool>{true}) << "reaching the start level shows it at once";
    EXPECT_TRUE(survey->IsPlacementReady());
    // Opening the survey and receiving its reward must not touch the readiness: the list below
    // holds exactly one true and one false, and the false belongs to the unavailability.
    provider->Raise(Status::PlacementContentOpened);
    provider->Raise(Status::PlacementRewardReceived);
    provider->Raise(Status::PlacementContentUnavailable, "another placement");
    EXPECT_EQ(readiness, (std::vector<bool>{true, false})) << "any placement's unavailability hides it";
    EXPECT_FALSE(survey->IsPlacementReady());

    // "FreeGems" names the place in the game and is not what the provider gets: that receives the
    // id from the settings. The name is kept and comes back with the dismissal.
    survey->ShowPlacement("FreeGems");
    EXPECT_EQ(provider->calls.Of("ShowContent"), std::vector<std::string>{std::string("ShowContent(") + Tag + ")"});
    std::vector<std::string> dismissed;
    survey->TapResearchPlacementDismissed().Subscribe([&](const std::string& place) { dismissed.push_back(place); })
        .LivesAsLongAsItsSource();
    provider->Raise(Status::PlacementContentDismissed);
    EXPECT_EQ(dismissed, std::vector<std::string>{"FreeGems"});

    // After disposal both sources are tried, the provider's status and a level-up. Two entries in
    // the list mean neither got through.
    survey->Dispose();
    provider->Raise(Status::PlacementOnContentReady);
    LevelUp(4);
    EXPECT_EQ(readiness.size(), 2u) << "a disposed service hears nothing";
}

// Here the level plays no part: the player is at level 2 and the first case asks for 3, yet the
// provider starts. The start level only holds back the readiness.
TEST_F(TapResearchTest, TheProviderStartsOnlyWhenTheConfigurationSwitchesItOnAndTheSettingsNameTheNetwork)
{
    struct Case
    {
        const char* name;
        // With nullopt the model is never updated, which stands for a configuration that has not
        // arrived, as opposed to one that says off.
        std::optional<TapResearchConfig> config;
        bool configured;
        bool started;
    };
    // Each failing case breaks one condition only. Those with a configuration use start level 0,
    // so a level below the gate cannot be the reason why nothing starts.
    const Case cases[] = {
        {"switched on", TapResearchConfig{true, 3}, true, true},
        {"no configuration", std::nullopt, true, false},
        {"switched off", TapResearchConfig{false, 0}, true, false},
        {"no key or tag in the settings", TapResearchConfig{true, 0}, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new provider for each case keeps its list of calls free of the calls of earlier cases.
        provider = std::make_shared<Support::Fakes::FakeTapResearchProvider>();
        model = std::make_shared<TapResearchModel>();
        if (c.config)
            model->UpdateModel(*c.config);
        settings = std::make_shared<Settings>();
        if (c.configured)
        {
            settings->androidAppKey = "5f0c1e2d";
            settings->bankPlacementIdAndroid = Tag;
        }
        // Without the reset, Service() would return the one from the previous case, still tied to
        // the old provider, model and settings.
        service.reset();
        Service()->Initialize();
        EXPECT_EQ(provider->calls.Of("InitializeByUserId"),
                  c.started ? std::vector<std::string>{"InitializeByUserId(42)"} : std::vector<std::string>{});
    }
}

// The survey network credits 5 s after the dismissal: the requests at 0, 1, 2, 3 and 4 s change
// nothing (one answers unchanged balances), the sixth, at 6 s, brings the gain.
TEST_F(TapResearchTest, ADismissedSurveyIsExchangedOnTheScheduleUntilAReplyChangesABalance)
{
    // Called for its effect: once built, the exchanger reacts to dismissals by itself, and the
    // test never touches it again.
    Exchanger();
    std::vector<int> requestsAt;
    server->answer = [&]
    {
        // Recorded before the reply is chosen, so a size of 2 below means the second request, the
        // one at 1 s.
        requestsAt.push_back(elapsed);
        if (elapsed < 5000)
            return requestsAt.size() == 2 ? Updates({{100, 100, Currency::Diamond}}) : DrapoEvents{};
        return Updates({{100, 140, Currency::Diamond}, {40, 0, Currency::TapResearch}});
    };
    // Gives the dismissal its place; "FreeGems" turns up again in the analytics event below.
    Service()->ShowPlacement("FreeGems");
    provider->Raise(Status::PlacementContentDismissed);
    // Runs far past the sixth request, so one sent after the successful reply would show up as an
    // extra entry.
    Run(30000);
    EXPECT_EQ(requestsAt, (std::vector<int>{0, 1000, 2000, 3000, 4000, 6000}));
    ASSERT_EQ(dialog->calls.All(),
              std::vector<std::string>{"Show(Bank/TapResearchRewardHeader, Bank/TapResearchRewardHeader)"});
    // The 40 is the diamonds' gain, 140 - 100. The spent survey credit, 40 down to 0, is in the
    // same reply but is not reported.
    EXPECT_EQ(events->calls.Of("TrackGetFreeDiamonds"),
              std::vector<std::string>{"TrackGetFreeDiamonds(Offer, 40, FreeGems, TapResearch)"});
    // Only the reply that changed a balance is handed on; the earlier ones, including the one with
    // 100 to 100, never reach the sync.
    ASSERT_EQ(sync->synced.size(), 1u) << "the reply is applied after the dialog";
    EXPECT_EQ(sync->synced[0]->BalanceUpdates->size(), 2u);
}

// Covers the two ways a schedule ends without a gain, and that a second dismissal neither restarts
// nor replaces the schedule already running.
TEST_F(TapResearchTest, AScheduleEndsAtAFailingRequestOrAfterItsEleventhAndTwoDismissalsRunTwo)
{
    Exchanger();
    server->fail = true;
    provider->Raise(Status::PlacementContentDismissed);
    Run(30000);
    EXPECT_EQ(server->calls.Count("TapResearchExchange"), 1) << "a failing request ends its schedule";

    server->fail = false;
    provider->Raise(Status::PlacementContentDismissed);
    // Half a second in, the first schedule is still under way, so the second overlaps it.
    Run(500);
    provider->Raise(Status::PlacementContentDismissed);
    Run(40000);
    // The fake counts from the start of the test, so the failed request is included: 1 + 2 * 11 =
    // 23. A shared schedule would stay well below that.
    EXPECT_EQ(server->calls.Count("TapResearchExchange"), 1 + 2 * 11) << "eleven requests each, side by side";
    EXPECT_TRUE(dialog->calls.Empty());
    EXPECT_TRUE(sync->synced.empty());
    EXPECT_TRUE(events->calls.Of("TrackGetFreeDiamonds").empty());
}

// The start-up exchange depends on the credit in the wallet, not on a dismissal, and has to let
// the start go on while its dialog is still open.
TEST_F(TapResearchTest, AtGameStartCreditIsExchangedOnceWithoutWaitingForTheDialog)
{
    auto exchange = Exchanger();
    EXPECT_TRUE(exchange->ShowExchangeOnBootAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(server->calls.Empty()) << "no credit, no request";

    wallet->Set(Currency::TapResearch, 40);
    // Keeps the dialog open until Close is called, which separates the end of the start-up step
    // from the end of the dialog.
    dialog->holdOpen = true;
    server->answer = [] { return Updates({{100, 140, Currency::Diamond}, {40, 0, Currency::TapResearch}}); };
    auto boot = exchange->ShowExchangeOnBootAsync();
    Step();
    EXPECT_TRUE(boot.IsCompletedSuccessfully()) << "the start-up step does not wait for the dialog";
    EXPECT_EQ(server->calls.Count("TapResearchExchange"), 1);
    // No survey was dismissed, so the event names app_start as its place. The amount is again the
    // gain, 140 - 100 = 40.
    EXPECT_EQ(events->calls.Of("TrackGetFreeDiamonds"),
              std::vector<std::string>{"TrackGetFreeDiamonds(Offer, 40, app_start, TapResearch)"});
    EXPECT_EQ(dialog->calls.Count("Show"), 1);
    EXPECT_TRUE(sync->synced.empty()) << "applied once the dialog has closed";
    dialog->Close();
    Step();
    EXPECT_EQ(sync->synced.size(), 1u);

    // Coins only: the dialog, no free-diamonds event.
    server->answer = [] { return Updates({{10, 60, Currency::Coin}, {40, 0, Currency::TapResearch}}); };
    // The credit is not set again: the fake sync only records the replies, so the 40 put into the
    // wallet above still counts and a second exchange goes out.
    auto again = exchange->ShowExchangeOnBootAsync();
    Step();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    dialog->Close();
    Step();
    EXPECT_EQ(dialog->calls.Count("Show"), 2);
    // Still the one from the first exchange, since the counts run on through the test: coins going
    // from 10 to 60 show a dialog but send no event.
    EXPECT_EQ(events->calls.Count("TrackGetFreeDiamonds"), 1);
    EXPECT_EQ(sync->synced.size(), 2u);
}

} // namespace
