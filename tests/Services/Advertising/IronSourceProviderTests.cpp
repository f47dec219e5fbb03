// The rewarded-video front over a fake rewarded video, advertising layer and router, on the
// engine's virtual clock: the relayed events, the placements' pacing, the exchange's trigger
// and its two tries, and the gift dialog of an exchange.

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/Advertising/IronSourceProvider.h"
#include "Services/Advertising/RewardDialogService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Advertising/FakeAdvertisingService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/LocalizationStub.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::ApplicationLayer::Advertising;
using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Events::BalanceUpdateEvent;
using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;

// Holds one provider with its fakes for each test. Time moves only when a test steps the loop, so
// the delays can be checked to the frame.
class ProviderTest : public Support::EngineLoopTest
{
protected:
    // Every test starts with this show already made. That is why the exchanges below carry
    // voting_reward and ironsource, and why the first relayed event names ExtraReward.
    ProviderTest() { provider->ShowAd("ExtraReward", "voting_reward", "ironsource"); }
    ~ProviderTest() override { provider->Dispose(); }

    int NowMs() const { return static_cast<int>(loop.Clock().Now().TotalMilliseconds()); }

    // Records the clock at every balance read, answering `answers` in turn.
    void AnswerBalance(std::vector<std::function<Platform::Task<bool>()>> answers)
    {
        // Answers are appended to those still waiting, so a test that runs several cases clears
        // the queue between them.
        for (auto& answer : answers)
            ads->balanceAnswers.push_back(
                [this, answer]
                {
                    // The time is taken when the read begins, not when its task ends, so a read
                    // left pending is still recorded at its start.
                    reads.push_back(NowMs());
                    return answer();
                });
    }
    void ExchangeTimes()
    {
        // The handler completes at once, so the recorded time is that of the call itself.
        router->onAdvertisingExchange = [this]
        {
            exchanges.push_back(NowMs());
            return Platform::Task<>::CompletedTask();
        };
    }

    static std::function<Platform::Task<bool>()> Credit(bool held)
    {
        // True lets the exchange go ahead; false makes the provider wait and read again.
        return [held] { return Platform::Task<bool>::FromResult(held); };
    }

    Support::LogCapture log;
    std::shared_ptr<Support::Fakes::FakeAdvertisingService> ads = std::make_shared<Support::Fakes::FakeAdvertisingService>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingRouter> router = std::make_shared<Support::Fakes::FakeAdvertisingRouter>();
    // Must stay below ads and router: members are initialised in the order of declaration, and
    // this initialiser uses both.
    std::shared_ptr<IronSourceProvider> provider = std::make_shared<IronSourceProvider>(ads, router, nullptr);
    std::vector<int> reads;
    std::vector<int> exchanges;
};

TEST_F(ProviderTest, OneShowThatClosesAndRewardsStartsOneExchangeASecondAfterTheLaterOfTheTwo)
{
    enum Event
    {
        Opened,
        Started,
        Ended,
        Closed,
        Reward,
    };
    struct Case
    {
        const char* name;
        std::vector<Event> steps;
        int exchanges;
    };
    // A close and a reward pair up in either order, but an Opened between them breaks the pair. In
    // the last case the events fall 200 ms apart: the pair at 200 and 400 and the pair at 800 and
    // 1000 each give an exchange. The provider lives on from case to case, so a new case placed
    // after one with an unpaired close or reward may pair with it.
    const Case cases[] = {
        {"reward then close", {Opened, Started, Ended, Reward, Closed}, 1},
        {"close then reward", {Opened, Started, Ended, Closed, Reward}, 1},
        {"closed without a reward", {Opened, Started, Ended, Closed}, 0},
        {"a reward after a later event than the close", {Closed, Opened, Reward}, 0},
        {"two shows", {Reward, Closed, Opened, Closed, Reward}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        reads.clear();
        // The cases without an exchange leave both answers unused; they must not pile up for the
        // next case.
        ads->balanceAnswers.clear();
        AnswerBalance({Credit(true), Credit(true)});
        router->calls.Clear();
        int last = 0;
        for (Event step : c.steps)
        {
            // Gives each event a time of its own. Where an exchange is expected, the last event
            // completes the pair, so last is the trigger's time.
            Step(200);
            last = NowMs();
            if (step == Reward)
                ads->video->RaiseReward();
            else
                ads->video->Raise(step == Opened    ? EventType::Opened
                                  : step == Started ? EventType::Started
                                  : step == Ended   ? EventType::Ended
                                                    : EventType::Closed);
        }
        // Seven seconds cover the one-second delay and also the five-second wait before a second
        // try, so an unwanted extra read would be counted.
        Frames(70, 100);
        EXPECT_EQ(static_cast<int>(reads.size()), c.exchanges);
        EXPECT_EQ(router->calls.Count("AdvertisingExchange"), c.exchanges);
        if (!reads.empty())
        {
            // The first frame at or after a second past the trigger.
            EXPECT_GE(reads.back(), last + 1000);
            EXPECT_LT(reads.back(), last + 1000 + 100);
        }
    }
}

TEST_F(ProviderTest, TheExchangeTriesOnceMoreFiveSecondsAfterAReadWithoutCreditAndStopsAtAFailedRead)
{
    struct Case
    {
        const char* name;
        std::vector<std::function<Platform::Task<bool>()>> answers;
        std::vector<int> reads;     // after the trigger
        std::vector<int> exchanges; // after the trigger
    };
    // Declared outside the cases because the test completes it by hand further down.
    Platform::TaskCompletionSource<bool> slowRead;
    // A read that answers false is followed by a second one, while a read that throws ends the
    // attempt: one read and no exchange. The second read comes at 1000 + 5000 = 6000 ms.
    const Case cases[] = {
        {"credit at once", {Credit(true)}, {1000}, {1000}},
        {"credit at the second read", {Credit(false), Credit(true)}, {1000, 6000}, {6000}},
        {"no credit at all", {Credit(false), Credit(false)}, {1000, 6000}, {}},
        {"a failed read", {[] { return Platform::Task<bool>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("offline"))); }}, {1000}, {}},
    };
    ExchangeTimes();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        reads.clear();
        exchanges.clear();
        ads->balanceAnswers.clear();
        AnswerBalance(c.answers);
        const int trigger = NowMs();
        // Called directly, this starts the countdown without any close or reward event from the
        // video.
        provider->RewardGot();
        // Steps of 10 ms up to 8000 leave two seconds after the last expected read for a third one
        // to show up.
        for (int ms = 0; ms < 8000; ms += 10)
            Step(10);
        std::vector<int> readAt, exchangedAt;
        // Rounds down to a whole 10 ms step, so 1004 counts as 1000 and a few milliseconds of
        // drift do not matter.
        for (int at : reads)
            readAt.push_back((at - trigger) / 10 * 10);
        for (int at : exchanges)
            exchangedAt.push_back((at - trigger) / 10 * 10);
        EXPECT_EQ(readAt, c.reads);
        EXPECT_EQ(exchangedAt, c.exchanges);
        for (const auto& call : router->calls.All())
            EXPECT_EQ(call, "AdvertisingExchange(voting_reward, ironsource)");
        router->calls.Clear();
    }

    // The second try waits five seconds after the first read has ended.
    reads.clear();
    exchanges.clear();
    // The first read starts at 1000 ms and is held open until 1300. Five seconds from its end
    // gives 6300; counted from its start, the second try would come at 6000 and miss the range
    // below, which allows two steps of 10 ms.
    AnswerBalance({[&] { return slowRead.Task(); }, Credit(true)});
    const int trigger = NowMs();
    provider->RewardGot();
    for (int ms = 0; ms < 1300; ms += 10)
        Step(10);
    slowRead.SetResult(false);
    for (int ms = 0; ms < 6000; ms += 10)
        Step(10);
    // An assertion that stops the test, because the next lines index the first element.
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_GE(exchanges[0] - trigger, 6300);
    EXPECT_LT(exchanges[0] - trigger, 6320);
}

TEST_F(ProviderTest, AFailedRouterExchangeIsLoggedAndTriedAgainOnce)
{
    // One answer more than the two tries need, so a third try would be seen as a third read.
    AnswerBalance({Credit(true), Credit(true), Credit(true)});
    router->onAdvertisingExchange = []
    { return Platform::Task<>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("refused"))); };
    provider->RewardGot();
    Frames(100, 100);
    EXPECT_EQ(reads.size(), 2u);
    EXPECT_EQ(router->calls.Count("AdvertisingExchange"), 2);
    int errors = 0;
    // Each matching line adds 1 and any other adds 0, as the bool converts to int.
    for (const auto& line : log.Lines())
        errors += line.type == Platform::LogType::Error &&
                  line.text.find("Failed to exchange IronSource ad") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

TEST_F(ProviderTest, AnExchangePendingAtDisposalNeverRuns)
{
    AnswerBalance({Credit(true)});
    provider->RewardGot();
    // Half of the one-second delay: the exchange is scheduled but has not begun.
    Step(500);
    provider->Dispose();
    Frames(30, 100);
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(router->calls.Count("AdvertisingExchange"), 0);
    // Nor does a late event of the video reach it.
    ads->video->RaiseReward();
    // Reward and close together would start an exchange if the provider still listened.
    ads->video->Raise(EventType::Closed);
    Frames(30, 100);
    EXPECT_TRUE(reads.empty());
}

TEST_F(ProviderTest, EventsAreRelayedWithTheLastShowsPlacementAndPacingFollowsTheLastConfiguration)
{
    std::vector<std::string> changes;
    std::vector<bool> availability;
    auto a = provider->RewardedVideoChanged().Subscribe(
        [&](const RewardedVideoChange& change)
        { changes.push_back(std::to_string(static_cast<int>(change.Type)) + "@" + change.AdsPlacement); });
    auto b = provider->AvailabilityChanged().Subscribe([&](bool available) { availability.push_back(available); });

    ads->video->availability.OnNext(true);
    ads->video->Raise(EventType::Opened);
    provider->ShowAd("BankFreeDiamonds", "bank", "ironsource");
    // Arrives after the second ShowAd, so it carries the new placement although the event before
    // it carried ExtraReward.
    ads->video->Raise(EventType::ShowFailed);
    EXPECT_EQ(changes, (std::vector<std::string>{"1@ExtraReward", "5@BankFreeDiamonds"}));
    EXPECT_EQ(availability, std::vector<bool>{true});
    EXPECT_EQ(ads->video->calls.All(), (std::vector<std::string>{"Show(ExtraReward)", "Show(BankFreeDiamonds)"}));

    // The second configuration replaces the first instead of merging with it: A, now absent, falls
    // back to 0, and B goes from 30 to 15.
    provider->UpdateModel({{{"A", 60.0f}, {"B", 30.0f}}});
    provider->UpdateModel({{{"B", 15.0f}}});
    EXPECT_EQ(provider->GetPlacementPacing("A"), 0.0f);
    EXPECT_EQ(provider->GetPlacementPacing("B"), 15.0f);
    EXPECT_EQ(provider->RemoteConfigKey(), "advertisingPlacements");
    // Both handlers write to locals by reference and the provider outlives this body, so the
    // subscriptions end here.
    a.Dispose();
    b.Dispose();
}

// Returns each key in angle brackets, so a test can tell which term was asked for without real
// texts. Parameters are ignored.
class TermsAsKeys final : public Support::LocalizationStub
{
public:
    std::string GetLocalization(const std::string& key) override { return "<" + key + ">"; }
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _changed; }
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>&) override
    {
        return GetLocalization(key);
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>&) override
    {
        return GetLocalization(key);
    }

private:
    Framework::Core::Extensions::AsyncEvent<> _changed;
};

TEST(RewardDialogServiceTest, AGiftForEachCurrencyThatGrewInTheUpdatesOrder)
{
    RewardDialogService service(std::make_shared<TermsAsKeys>());
    // Each update reads as old amount, new amount, currency. 7 to 7 and 4 to 2 give nothing, 10 to
    // 15 gives 5 diamonds and 0 to 3 gives 3 coins.
    const auto model = service.GetAdsGiftDialogModel(std::vector<BalanceUpdateEvent>{
        {7, 7, Currency::Coin}, {10, 15, Currency::Diamond}, {4, 2, Currency::Key}, {0, 3, Currency::Coin}});
    ASSERT_EQ(model.Gifts.size(), 2u);
    EXPECT_EQ(model.Gifts[0].Reward.Currency, Currency::Diamond);
    EXPECT_EQ(model.Gifts[0].Reward.CurrencyAmount, 5);
    EXPECT_EQ(model.Gifts[0].Stars, -1);
    EXPECT_EQ(model.Gifts[1].Reward.CurrencyAmount, 3);
    EXPECT_EQ(model.Header, "<UI/UIIronSourceGiftDialogHeader>");
    EXPECT_EQ(model.Body, "<UI/UIIronSourceGiftDialogBody>");

    // No updates at all still yield a model, only without gifts.
    EXPECT_TRUE(service.GetAdsGiftDialogModel(std::nullopt).Gifts.empty());
}

} // namespace
