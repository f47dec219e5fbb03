// The offer wall's service and its start-up exchange over a fake provider and server: the
// connection's steps, availability, a load ended by the provider or by the service's end, and the
// start-up exchange's blocker, events and gift cards.

#include "Framework/Wallet/Wallet.h"
#include "Services/Tapjoy/ShowTapJoyExchangeService.h"
#include "Services/Tapjoy/TapjoyService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Bank/FakePartnerExchanges.h"
#include "Support/Fakes/Bank/FakeTapjoyProvider.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/Rewards/FakeRewardDialogs.h"
#include "Support/Fakes/Routing/FakeUIBlockerDialogs.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Fakes/User/FakeUserProfile.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::ApplicationCore::Service::Tapjoy;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Events::BalanceUpdateEvent;
using Drapo::Shared::Models::Events::DrapoEvents;
using Status = Support::Fakes::FakeTapjoyProvider::Status;
using Settings = Kelbrin::Framework::Provider::Tapjoy::TapjoySettings;

// Fills in the balances alone, so a reply differs from an empty one in nothing else.
DrapoEvents Updates(std::vector<BalanceUpdateEvent> updates)
{
    DrapoEvents events;
    events.BalanceUpdates = updates;
    return events;
}

// Holds one service and one exchange service ready for use; tests that need another configuration
// build their own TapjoyService from the same fakes.
class TapjoyTest : public Support::EngineLoopTest
{
protected:
    // Everything is set so that the wall may open: settings filled in, configuration on, and the
    // player at level 3, exactly the start level. Each test then takes away what it wants to see
    // missing.
    TapjoyTest()
    {
        settings->androidAppKey = "7e8f9a0b";
        settings->placementName = "OfferWall";
        Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse details(42, false);
        user->profile = std::make_shared<decltype(details)>(details);
        profile->level = 3;
        model->UpdateModel({true, 3});
        localization->sheet["En"][ShowTapJoyExchangeService::HeaderKey] = "Reward";
        localization->sheet["En"][ShowTapJoyExchangeService::BodyKey] = "Your offer reward has arrived.";
        // Subscribed before any test calls Initialize, so the counter cannot miss an early event.
        service->TapjoyInitialized().Subscribe([this](const Platform::Unit&) { ++initialized; }).LivesAsLongAsItsSource();
    }

    std::shared_ptr<Support::Fakes::FakeTapjoyProvider> provider = std::make_shared<Support::Fakes::FakeTapjoyProvider>();
    std::shared_ptr<TapjoyModel> model = std::make_shared<TapjoyModel>();
    std::shared_ptr<Support::Fakes::FakePartnerExchanges> server = std::make_shared<Support::Fakes::FakePartnerExchanges>();
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeUserData> user = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    // Member initialisers run in order of declaration, so this has to stay below the fakes it
    // receives. It keeps the model it got here: a test that replaces model later does not change
    // this service.
    std::shared_ptr<TapjoyService> service =
        std::make_shared<TapjoyService>(provider, model, server, nullptr, wallet, profile, user, settings);
    std::shared_ptr<Support::Fakes::FakeSyncService> sync = std::make_shared<Support::Fakes::FakeSyncService>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization = std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Support::Fakes::FakeUIBlockerDialogs> blocker = std::make_shared<Support::Fakes::FakeUIBlockerDialogs>();
    std::shared_ptr<Support::Fakes::FakeRewardDialogs> dialogs = std::make_shared<Support::Fakes::FakeRewardDialogs>();
    // Built over the fixture's own service, so it has to come after it; an exchange therefore
    // reads and spends the credit in the same wallet the tests fill.
    std::shared_ptr<ShowTapJoyExchangeService> exchanger =
        std::make_shared<ShowTapJoyExchangeService>(service, sync, events, localization, blocker, dialogs);
    ShowTapJoyExchangeService& exchange = *exchanger;
    int initialized = 0;
};

// The start takes several answers from the provider, and the test raises them one at a time to see
// what each sets off.
TEST_F(TapjoyTest, TheConnectionSetsTheProfileIdAndTheIdsSuccessRaisesInitialized)
{
    service->Initialize();
    // The full list holds one call, so the user id is not sent before the connection has
    // succeeded.
    EXPECT_EQ(provider->calls.All(), std::vector<std::string>{"Initialize()"});
    provider->Raise(Status::ConnectSuccess);
    EXPECT_EQ(provider->calls.Of("SetUserId"), std::vector<std::string>{"SetUserId(42)"});
    // Being connected is not enough; the event waits until the provider has accepted the user id.
    EXPECT_EQ(initialized, 0);
    provider->Raise(Status::BalanceUpdateSuccess);
    provider->Raise(Status::SetUserIDSuccess);
    // Checked after two statuses: the balance update in between must not raise the event, or the
    // count would be 2.
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(service->IsAvailable());
}

// IsAvailable needs the provider, the switch and the level together. Each case after the first
// removes one of them and expects false.
TEST_F(TapjoyTest, TheWallIsAvailableOnlyConnectedSwitchedOnAndLevelled)
{
    struct Case
    {
        const char* name;
        bool connected;
        std::optional<TapjoyConfig> config;
        int level;
        bool available;
    };
    // The first two cases mark the edge: level 3 with start level 3 is enough, level 2 is not. The
    // switched-off and unconnected cases use start level 0, so the level cannot be what closes the
    // wall.
    const Case cases[] = {
        {"connected, switched on, at the start level", true, TapjoyConfig{true, 3}, 3, true},
        {"below the start level", true, TapjoyConfig{true, 3}, 2, false},
        {"switched off", true, TapjoyConfig{false, 0}, 3, false},
        {"no configuration", true, std::nullopt, 3, false},
        {"never reached the id's success", false, TapjoyConfig{true, 0}, 3, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        provider->available = c.connected;
        // A new model for each case; otherwise the case without a configuration would still see
        // the one set before it.
        model = std::make_shared<TapjoyModel>();
        if (c.config)
            model->UpdateModel(*c.config);
        profile->level = c.level;
        // Made inside the loop because the service takes its model when it is constructed.
        // Initialize is not called: the connected state comes from the fake provider.
        TapjoyService tapjoy(provider, model, server, nullptr, wallet, profile, user, settings);
        EXPECT_EQ(tapjoy.IsAvailable(), c.available);
    }
}

TEST_F(TapjoyTest, WithoutTheNetworksSettingsTheProviderNeverStarts)
{
    Support::LogCapture log;
    // All other parts are the fixture's valid ones, so the empty settings are the only reason left
    // for the provider not to start.
    TapjoyService tapjoy(provider, model, server, nullptr, wallet, profile, user, std::make_shared<Settings>());
    tapjoy.Initialize();
    EXPECT_TRUE(provider->calls.Empty());
}

// Looks at both ways a load can end. In either case the task completes successfully and the
// outcome is in its result, so a caller does not have to handle a cancellation as an error.
TEST_F(TapjoyTest, ALoadEndsWithTheProvidersAnswerOrFalseWhenTheServiceEnds)
{
    provider->loadResult = true;
    auto shown = service->LoadPlacement();
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(shown.Result());
    // The placement name comes from the settings; the caller passes none.
    EXPECT_EQ(provider->calls.Of("LoadPlacement"), std::vector<std::string>{"LoadPlacement(OfferWall)"});

    // Without a prepared result the fake leaves the load open until EndLoad is called, which gives
    // the test time to end the service in between.
    provider->loadResult.reset();
    auto pending = service->LoadPlacement();
    EXPECT_FALSE(pending.IsCompleted());
    // Checked before Dispose as well, so the later true can only come from the service's end.
    EXPECT_FALSE(provider->token.IsCancellationRequested());
    service->Dispose();
    EXPECT_TRUE(provider->token.IsCancellationRequested()) << "the service's end cancels the load";
    provider->EndLoad(false);
    ASSERT_TRUE(pending.IsCompletedSuccessfully());
    EXPECT_FALSE(pending.Result());
}

// The start-up exchange's gift cards by what the exchange changed: the gains in order, a lone gain
// of 200 or more in two piles, losses never shown.
TEST_F(TapjoyTest, TheStartUpExchangeShowsTheGainsAsGiftCards)
{
    using Cards = std::vector<std::pair<Currency, int>>;
    struct Case
    {
        const char* name;
        std::vector<BalanceUpdateEvent> updates;
        Cards cards;
    };
    // A lone gain of 200 or more is halved, and an odd unit goes to the second pile: 301 gives 150
    // and 151. The 300 diamonds stay whole because a coin gain, 505 - 5 = 500, comes with them.
    // Losses do not count as a second gain, so 250 diamonds beside the spent credit are still
    // split into 125 and 125.
    const Case cases[] = {
        {"150 diamonds", {{0, 150, Currency::Diamond}, {150, 0, Currency::Tapjoy}}, {{Currency::Diamond, 150}}},
        {"250 diamonds", {{10, 260, Currency::Diamond}, {250, 0, Currency::Tapjoy}},
         {{Currency::Diamond, 125}, {Currency::Diamond, 125}}},
        {"301 diamonds", {{0, 301, Currency::Diamond}}, {{Currency::Diamond, 150}, {Currency::Diamond, 151}}},
        {"100 diamonds", {{0, 100, Currency::Diamond}}, {{Currency::Diamond, 100}}},
        {"diamonds and coins", {{0, 300, Currency::Diamond}, {5, 505, Currency::Coin}},
         {{Currency::Diamond, 300}, {Currency::Coin, 500}}},
        {"only losses", {{250, 0, Currency::Tapjoy}, {10, 5, Currency::Coin}}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set anew in every pass, because an exchange brings the credit down to 0 and the next
        // Show would then do nothing.
        wallet->Set(Currency::Tapjoy, 250);
        // Leaves just this pass's dialog in the list, so index 0 is the right one.
        dialogs->giftDialogs.clear();
        server->answer = [&] { return Updates(c.updates); };
        auto shown = exchange.Show();
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
        // Expected even for the case with only losses: the dialog still opens, with no cards in
        // it.
        ASSERT_EQ(dialogs->giftDialogs.size(), 1u);
        Cards cards;
        for (const auto& gift : dialogs->giftDialogs[0].Gifts)
            cards.emplace_back(*gift.Reward.Currency, *gift.Reward.CurrencyAmount);
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(dialogs->giftDialogs[0].Header, "Reward");
        EXPECT_EQ(dialogs->giftDialogs[0].Body, "Your offer reward has arrived.");
        EXPECT_EQ(wallet->GetAmountOf(Currency::Tapjoy), 0) << "the credit read before the call is spent";
    }
    // The fakes for analytics and sync are not cleared between passes, so front() is the first
    // case, and its amount is the whole gain of 150 diamonds.
    EXPECT_EQ(events->calls.Of("TrackGetFreeDiamonds").front(), "TrackGetFreeDiamonds(Offer, 150, app_start, tapjoy)");
    // Six cases ran and five contain a diamond gain. A gain split into two piles is still reported
    // once, or the count would be higher.
    EXPECT_EQ(events->calls.Count("TrackGetFreeDiamonds"), 5) << "no event without a diamond update";
    EXPECT_EQ(sync->synced.size(), 6u);
}

TEST_F(TapjoyTest, TheStartUpExchangeRunsOnlyWithCreditAndNeverLeavesTheBlockerUp)
{
    // The four fakes write into one list, so the order of calls across them can be compared as a
    // whole.
    std::vector<std::string> order;
    blocker->calls.Journal(&order);
    server->calls.Journal(&order);
    sync->calls.Journal(&order);
    dialogs->calls.Journal(&order);

    // The wallet has not been given any credit yet, which is what makes this first call end
    // without doing anything.
    EXPECT_TRUE(exchange.Show().IsCompletedSuccessfully());
    EXPECT_TRUE(order.empty()) << "no credit: no blocker, no server call";

    // The exchange's events carry no balance updates: the dialog shows its texts over no gifts.
    wallet->Set(Currency::Tapjoy, 120);
    server->answer = [] { return DrapoEvents{}; };
    EXPECT_TRUE(exchange.Show().IsCompletedSuccessfully());
    // The blocker goes down before the gift dialog opens, since the player has to be able to close
    // that dialog. The reply is synced first, while the blocker still covers the screen.
    EXPECT_EQ(order, (std::vector<std::string>{"ShowUIBlocker()", "ExchangeTapJoyRewards()", "Sync(set)",
                                               "HideUIBlocker()", "ShowGiftDialog(Reward)", "WaitGiftDialogClose()"}));
    ASSERT_EQ(dialogs->giftDialogs.size(), 1u);
    EXPECT_TRUE(dialogs->giftDialogs[0].Gifts.empty());

    order.clear();
    // The exchange above has used up the credit, so without a new amount Show would stop before
    // reaching the failing server.
    wallet->Set(Currency::Tapjoy, 120);
    server->fail = true;
    auto failed = exchange.Show();
    EXPECT_TRUE(failed.IsFaulted()) << "the start-up chain hears of the failure";
    // After the failure nothing is synced and no dialog opens, but the blocker is still taken
    // down.
    EXPECT_EQ(order, (std::vector<std::string>{"ShowUIBlocker()", "ExchangeTapJoyRewards()", "HideUIBlocker()"}));
    EXPECT_FALSE(blocker->shown) << "the player is never left behind the blocker";
    // A failed exchange spends nothing: the 120 stay in the wallet, so a later call still finds
    // credit to exchange.
    EXPECT_EQ(wallet->GetAmountOf(Currency::Tapjoy), 120);
    // The fakes belong to the fixture and outlive the local list, so they are detached from it
    // before it goes out of scope.
    blocker->calls.Journal(nullptr);
    server->calls.Journal(nullptr);
    sync->calls.Journal(nullptr);
    dialogs->calls.Journal(nullptr);
}

} // namespace
