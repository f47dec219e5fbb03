// The daily gift against the local server, over the hub and over REST: a new player's gift is
// due at once; a claim pays the boosted gift on the server and answers its events and the gifts
// due a day later; the same claim again at once answers the first reply and pays nothing; a later
// claim before the gift is due is refused and changes nothing; a day on, the gift is claimable
// again; a reply whose gifts carry no moment still answers its events.

#include "API/RecordingLog.h"
#include "API/RestTestSupport.h"
#include "DailyGiftStore.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Services/DailyBonus/DailyBonusClaimingService.h"
#include "Services/DailyBonus/DailyBonusSchedulerAPI.h"
#include "Services/DailyBonus/DailyBonusService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServiceTests
{
namespace
{

namespace Models = Drapo::Shared::Models;
using Models::Balance::Currency;

class DailyBonusServerTest : public RestTest
{
protected:
    ~DailyBonusServerTest() override
    {
        claiming.reset();
        scheduler.reset();
        proxy.reset();
        Support::PumpFrames(loop, 2);
    }

    void Open(const std::string& connection, const std::optional<std::string>& token)
    {
        claiming.reset();
        if (proxy)
            Support::PumpFrames(loop, 2);
        proxy = MakeClientProxy(Origin(), connection, errorHandle, reachability, logger);
        Await(proxy->SetAccessToken(token));
        Await(proxy->Connect(server.BaseUrl()));
        claiming = std::make_shared<Drapo::ApplicationLayer::DailyBonus::DailyBonusClaimingService>(
            gifts, scheduler, proxy, logger);
    }

    int ServerBalance(Currency currency)
    {
        return server.Server().Ledger().Read(player, *server.Server().Catalogue(), Now()).Balance(currency);
    }
    Platform::DateTimeOffset Now() { return server.Server().Clock().UtcNow(); }
    std::shared_ptr<const Models::Events::DrapoEvents> Claim() { return Await(claiming->Claim()); }
    static std::optional<std::pair<int, int>> Moved(const Models::Events::DrapoEvents& events, Currency currency)
    {
        for (const auto& update : events.BalanceUpdates.Get().value_or(std::vector<Models::Events::BalanceUpdateEvent>()))
            if (update.Currency == currency)
                return std::pair{update.From, update.To};
        return std::nullopt;
    }

    void Script(const std::string& connection);

    std::shared_ptr<Support::Fakes::FakeTimeSync> time = [this]
    {
        auto sync = std::make_shared<Support::Fakes::FakeTimeSync>();
        sync->onTimeUtcNow = [this] { return server.Server().Clock().UtcNow().UtcDateTime(); };
        return sync;
    }();
    std::shared_ptr<Drapo::ApplicationLayer::DailyBonus::DailyBonusService> gifts =
        std::make_shared<Drapo::ApplicationLayer::DailyBonus::DailyBonusService>();
    std::shared_ptr<Drapo::ApplicationLayer::DailyBonus::DailyBonusSchedulerAPI> scheduler =
        std::make_shared<Drapo::ApplicationLayer::DailyBonus::DailyBonusSchedulerAPI>(time);
    std::shared_ptr<Drapo::ApplicationLayer::API::ClientProxy> proxy;
    std::shared_ptr<Drapo::ApplicationLayer::DailyBonus::DailyBonusClaimingService> claiming;
    int player = 0;
};

void DailyBonusServerTest::Script(const std::string& connection)
{
    Open(connection, std::nullopt);
    Models::Account::Requests::CreateNewAccountRequest account;
    account.DeviceType = Models::Users::Bidirectional::DeviceType::Android;
    const std::string token = Await(proxy->CreateNewAccount(account)).AccessToken;
    Open(connection, token);
    const auto start = Await(proxy->InitializeClient(Models::Users::Requests::InitializationRequest())).Value();
    player = start->FullUserDetails->ProfileId();

    // A new player: both gifts, due at once.
    ASSERT_FALSE(start->DailyGiftInfo.IsNull());
    ASSERT_EQ(start->DailyGiftInfo->size(), 2u);
    EXPECT_EQ((*start->DailyGiftInfo)[1].GiftType(), Models::Rewards::Responses::GiftType::DailyWithSubscription);
    scheduler->UpdateModel(start->DailyGiftInfo);
    EXPECT_TRUE(scheduler->CurrentDailyAvailability());

    // Claimed: the boosted gift paid on the server and in the events, due again a day later.
    const int coins = ServerBalance(Currency::Coin);
    const int diamonds = ServerBalance(Currency::Diamond);
    const auto claimed = Claim();
    ASSERT_NE(claimed, nullptr) << log->Text();
    EXPECT_EQ(ServerBalance(Currency::Coin), coins + 100);
    EXPECT_EQ(ServerBalance(Currency::Diamond), diamonds + 2);
    EXPECT_EQ(Moved(*claimed, Currency::Coin), (std::pair{coins, coins + 100}));
    EXPECT_EQ(Moved(*claimed, Currency::Diamond), (std::pair{diamonds, diamonds + 2}));
    EXPECT_FALSE(scheduler->CurrentDailyAvailability());
    const Platform::DateTime due = scheduler->TimeToClaimDailyBonus();
    EXPECT_NEAR((due - Now().UtcDateTime()).TotalHours(), 24.0, 0.01);

    // The same claim again at once: the first reply, nothing paid.
    const auto again = Claim();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Moved(*again, Currency::Coin), (std::pair{coins, coins + 100}));
    EXPECT_EQ(ServerBalance(Currency::Coin), coins + 100);

    // Later, before the gift is due: refused, nothing changed.
    server.Server().Clock().FastForward(Platform::TimeSpan::FromMinutes(5));
    log->Clear();
    EXPECT_EQ(Claim(), nullptr);
    EXPECT_THAT(log->Of("Error"), testing::Contains("Daily bonus claim failed"));
    EXPECT_EQ(ServerBalance(Currency::Coin), coins + 100);
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), due);

    // A day on: the gift list says due, and the countdown on the server clock ends at once
    // although the device's clock is a day behind.
    server.Server().Clock().FastForward(Platform::TimeSpan::FromHours(24));
    const auto list = Await(proxy->GetDailyGift());
    scheduler->UpdateModel(list.Gifts);
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return scheduler->CurrentDailyAvailability(); }));
    ASSERT_NE(Claim(), nullptr);
    EXPECT_EQ(ServerBalance(Currency::Coin), coins + 200);

    // Gifts without a moment: the events still arrive; nothing is claimable or pending.
    server.Server().Clock().FastForward(Platform::TimeSpan::FromHours(25));
    server.Server().DailyGifts().AnswerWithoutMoments(true);
    const auto bare = Claim();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(Moved(*bare, Currency::Coin), (std::pair{coins + 200, coins + 300}));
    EXPECT_FALSE(scheduler->CurrentDailyAvailability());
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), Platform::DateTime::MinValue());
}

TEST_F(DailyBonusServerTest, OnTheHub)
{
    Script("Hubrix");
}

TEST_F(DailyBonusServerTest, OnRest)
{
    Script("Rest");
}

} // namespace
} // namespace ServiceTests
