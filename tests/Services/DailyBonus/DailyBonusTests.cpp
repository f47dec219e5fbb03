// The daily bonus's scheduler and claim on virtual time: the first gift with a claim moment
// decides against the device clock, the countdown runs on the server clock, a focus gain measures
// anew; a claim feeds the reply's list to the scheduler before it raises its completion, and a
// failed claim changes nothing.

#include "API/RecordingLog.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/DailyBonus/DailyBonusClaimingService.h"
#include "Services/DailyBonus/DailyBonusSchedulerAPI.h"
#include "Services/DailyBonus/DailyBonusService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Fakes/DailyBonus/FakeServerDailyGifts.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ServiceTests
{
namespace
{

namespace Models = Drapo::Shared::Models;
using Drapo::ApplicationLayer::DailyBonus::DailyBonusClaimingService;
using Drapo::ApplicationLayer::DailyBonus::DailyBonusSchedulerAPI;
using Drapo::ApplicationLayer::DailyBonus::DailyBonusService;
using Models::Rewards::Responses::GiftResponse;
using Models::Rewards::Responses::GiftType;
using Platform::DateTime;
using Platform::TimeSpan;

// Makes a gift without rewards, since the scheduler tests look at its moment alone. The moment is
// written at an offset of two hours, so 10:00 UTC becomes 12:00 +02:00. It is the same instant,
// and code that read the local time instead would miss the expected value by two hours. Without a
// value the gift carries no moment.
GiftResponse Gift(std::optional<DateTime> availableOn, GiftType type = GiftType::Daily)
{
    std::optional<Platform::DateTimeOffset> on;
    if (availableOn)
        on = Platform::DateTimeOffset(*availableOn).ToOffset(TimeSpan::FromHours(2));
    return GiftResponse(std::vector<Models::Rewards::Responses::RewardModel>{}, type, on);
}

// Runs the scheduler on virtual time with two clocks that can drift apart: the device's, which is
// the loop's wall clock, and the server's. What the scheduler raises is written to one list, so a
// test can check the order of different signals.
class DailyBonusTest : public Support::EngineLoopTest
{
protected:
    DailyBonusTest()
    {
        subscriptions.Add(scheduler->DailyAvailability().Subscribe([this](bool v) { events.push_back(v ? "claimable" : "waiting"); }));
        subscriptions.Add(scheduler->TimeReset().Subscribe([this](Platform::Unit) { events.push_back("reset"); }));
        // Drops what arrives on subscribing, such as the current availability, so a test starts
        // from an empty list.
        events.clear();
    }
    // The handlers write to the event list, which is destroyed before the subscriptions member.
    // Ending them here, while the members still exist, keeps a late signal from reaching a dead
    // list.
    ~DailyBonusTest() override { subscriptions.Dispose(); }

    // The device's clock now, and the server's, which runs `serverAhead` ahead of it.
    DateTime Device() const { return loop.WallClock().UtcNow(); }
    DateTime ServerNow() const { return time->TimeUtcNow(); }

    // Read at every request for the server time, so changing it in mid-test makes the server's
    // clock jump without a frame running. A negative value puts the server behind the device.
    TimeSpan serverAhead;
    std::shared_ptr<Support::Fakes::FakeTimeSync> time = [this]
    {
        auto sync = std::make_shared<Support::Fakes::FakeTimeSync>();
        sync->onTimeUtcNow = [this] { return loop.WallClock().UtcNow() + serverAhead; };
        return sync;
    }();
    // Takes the time fake in its initialiser and so has to be declared after it.
    std::shared_ptr<DailyBonusSchedulerAPI> scheduler = std::make_shared<DailyBonusSchedulerAPI>(time);
    Platform::Rx::CompositeDisposable subscriptions;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(DailyBonusTest, APastMomentIsClaimableAtOnceWithNothingPending)
{
    scheduler->UpdateModel(std::vector{Gift(Device() - TimeSpan::FromMinutes(5))});
    EXPECT_EQ(events, (Events{"claimable", "reset"}));
    EXPECT_TRUE(scheduler->CurrentDailyAvailability());
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), DateTime::MinValue());

    // Lowers the flag by hand. A countdown still running would find the moment past and raise it
    // again during the frames that follow.
    scheduler->SetDailyAvailability(false);
    Frames(60 * 3);
    EXPECT_FALSE(scheduler->CurrentDailyAvailability()) << "no countdown runs";
}

TEST_F(DailyBonusTest, AMomentAheadBecomesClaimableWithinASecondOfTheServerClockReachingIt)
{
    const DateTime moment = Device() + TimeSpan::FromSeconds(90);
    scheduler->UpdateModel(std::vector{Gift(moment)});
    // No "waiting" is noted, because the gift was not claimable before and an unchanged flag is
    // not announced.
    EXPECT_EQ(events, (Events{"reset"}));
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), moment);
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus().Kind(), Platform::DateTimeKind::Utc);

    // Stops 100 ms before the moment to show that the flag does not rise early. The frame limit
    // leaves some room beyond the 90 seconds.
    ASSERT_TRUE(RunUntil([&] { return ServerNow() >= moment - TimeSpan::FromMilliseconds(100); }, 60 * 100));
    EXPECT_FALSE(scheduler->CurrentDailyAvailability());
    ASSERT_TRUE(RunUntil([&] { return scheduler->CurrentDailyAvailability(); }, 60 * 3));
    // The countdown looks at the clock once a second, so the flag may rise up to a second late.
    EXPECT_LE(ServerNow(), moment + TimeSpan::FromSeconds(1));
    EXPECT_EQ(events, (Events{"reset", "claimable"}));
}

// The first check reads the device clock, the countdown the server's.
TEST_F(DailyBonusTest, TheDeviceClockDecidesFirstAndTheServerClockCountsDown)
{
    // The device 2 minutes ahead of the server, the moment 90 s ahead of the server.
    serverAhead = TimeSpan::FromMinutes(-2);
    // The moment is 90 seconds ahead of the server but 30 seconds in the past for the device, so
    // the first check already answers claimable.
    scheduler->UpdateModel(std::vector{Gift(ServerNow() + TimeSpan::FromSeconds(90))});
    EXPECT_TRUE(scheduler->CurrentDailyAvailability());

    // The device 5 minutes behind, the moment 1 minute past on the server.
    serverAhead = TimeSpan::FromMinutes(5);
    // For the device this moment is still 4 minutes ahead. The first check therefore takes back
    // the flag left from the first half and starts a countdown, which finds the server already
    // past the moment.
    const DateTime moment = ServerNow() - TimeSpan::FromMinutes(1);
    scheduler->UpdateModel(std::vector{Gift(moment)});
    EXPECT_FALSE(scheduler->CurrentDailyAvailability());
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), moment);
    Step();
    EXPECT_TRUE(scheduler->CurrentDailyAvailability()) << "the countdown ends at its first tick";
}

TEST_F(DailyBonusTest, OnlyTheFirstGiftWithAMomentCounts)
{
    const DateTime ahead = Device() + TimeSpan::FromHours(3);
    // The first gift has no moment and is passed over. The third, an hour past, would make the
    // gift claimable at once if it were looked at.
    scheduler->UpdateModel(std::vector{Gift(std::nullopt, GiftType::DailyWithSubscription), Gift(ahead),
                                       Gift(Device() - TimeSpan::FromHours(1))});
    EXPECT_FALSE(scheduler->CurrentDailyAvailability());
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), ahead);
}

TEST_F(DailyBonusTest, AListWithoutAMomentLeavesTheGiftNotClaimableWithNothingPending)
{
    // A null list and a list whose one gift has no moment have to end in the same state.
    for (const auto& gifts : {Platform::Nullable<std::vector<GiftResponse>>(),
                              Platform::Nullable<std::vector<GiftResponse>>(std::vector{Gift(std::nullopt)})})
    {
        // Starts a countdown first, so that the update below has something to cancel.
        scheduler->UpdateModel(std::vector{Gift(Device() + TimeSpan::FromSeconds(30))});
        events.clear();
        EXPECT_NO_THROW(scheduler->UpdateModel(gifts));
        EXPECT_EQ(events, (Events{"reset"}));
        EXPECT_FALSE(scheduler->CurrentDailyAvailability());
        EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), DateTime::MinValue());
        // Runs well past the 30 seconds of the earlier countdown, which would have raised the flag
        // by now. The focus gain after it must not bring that moment back either.
        Frames(60 * 40);
        EXPECT_FALSE(scheduler->CurrentDailyAvailability()) << "the earlier countdown ended";
        scheduler->FocusHasChanged(true);
        Frames(10);
        EXPECT_FALSE(scheduler->CurrentDailyAvailability());
    }
}

TEST_F(DailyBonusTest, AFocusGainAfterTheMomentPassedMakesTheGiftClaimableAtTheFirstTick)
{
    scheduler->UpdateModel(std::vector{Gift(Device() + TimeSpan::FromMinutes(10))});
    Frames(2); // the countdown's first tick is behind, its next a second away

    // The background: the server's clock moved past the moment while no frame ran.
    serverAhead = TimeSpan::FromMinutes(11);
    // The server is now a minute past the moment, but the running countdown's next tick is still
    // to come, so this single step shows nothing yet.
    scheduler->FocusHasChanged(false);
    Step();
    EXPECT_FALSE(scheduler->CurrentDailyAvailability()) << "a focus loss changes nothing";
    // Starts the countdown anew, and its first tick reads the server's clock at once. Without
    // that, one step would not be enough to reach the next tick.
    scheduler->FocusHasChanged(true);
    Step();
    EXPECT_TRUE(scheduler->CurrentDailyAvailability());
}

// The claim, on the scheduler and gift list above.
class DailyBonusClaimTest : public DailyBonusTest
{
protected:
    // The base constructor has already subscribed to the scheduler. Adding the gift list and the
    // completion to the same event list makes the order across the three objects visible.
    DailyBonusClaimTest()
    {
        subscriptions.Add(gifts->DailyGift().Subscribe([this](const DailyBonusService::GiftList& list)
                                                       { events.push_back(!list ? "null list" : "list " + std::to_string(list->size())); }));
        subscriptions.Add(claiming->OnClaimComplete().Subscribe([this](Platform::Unit) { events.push_back("complete"); }));
        // The gift list announces its starting null on subscribing, so that entry has to go before
        // a test begins.
        events.clear();
    }

    std::shared_ptr<DailyBonusService> Gifts() const { return gifts; }
    // Steps the loop until the claim has finished, then hands out its answer. The check is an
    // EXPECT because ASSERT macros cannot be used in a function that returns a value.
    std::shared_ptr<const Models::Events::DrapoEvents> Claim()
    {
        auto task = claiming->Claim();
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    static Models::Events::DrapoEvents SomeEvents()
    {
        Models::Events::DrapoEvents events;
        events.AddedClothesIds = std::vector<int>{7};
        return events;
    }

    std::shared_ptr<DailyBonusService> gifts = std::make_shared<DailyBonusService>();
    std::shared_ptr<Support::Fakes::FakeServerDailyGifts> server = std::make_shared<Support::Fakes::FakeServerDailyGifts>();
    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    // Built last, from the members above. The log is kept apart from its logger so that tests can
    // read what was written.
    std::shared_ptr<DailyBonusClaimingService> claiming = std::make_shared<DailyBonusClaimingService>(
        gifts, scheduler, server, std::make_shared<Platform::Logger>(log));
};

TEST_F(DailyBonusClaimTest, ARejectedClaimAnswersNullAndChangesNothing)
{
    const DateTime moment = Device() + TimeSpan::FromHours(1);
    // Gives the scheduler and the list known contents before the failure, so a change to either
    // would show up as an event or a different moment.
    scheduler->UpdateModel(std::vector{Gift(moment)});
    gifts->UpdateGiftModel(std::vector{Gift(moment), Gift(moment)});
    events.clear();
    server->failure = std::make_exception_ptr(Platform::InvalidOperationException("The daily gift is not due."));

    // The server's exception does not reach the caller: it turns into one error entry and a null
    // answer, and no completion is raised.
    EXPECT_EQ(Claim(), nullptr);
    EXPECT_EQ(server->claims, 1);
    EXPECT_THAT(log->Of("Error"), testing::ElementsAre("Daily bonus claim failed"));
    EXPECT_TRUE(events.empty()) << testing::PrintToString(events);
    EXPECT_FALSE(scheduler->CurrentDailyAvailability());
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), moment);
    EXPECT_EQ(claiming->CachedResponse(), nullptr);
}

TEST_F(DailyBonusClaimTest, AClaimUpdatesTheSchedulerThenTheListThenCompletes)
{
    // Makes the gift claimable first, so that the reply's later moment has a flag to lower and
    // "waiting" appears.
    scheduler->UpdateModel(std::vector{Gift(Device() - TimeSpan::FromMinutes(1))});
    events.clear();
    const DateTime next = Device() + TimeSpan::FromHours(24);
    server->claimReply = {SomeEvents(), std::vector{Gift(next), Gift(next, GiftType::DailyWithSubscription)}};

    const auto claimed = Claim();
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->AddedClothesIds, (std::vector<int>{7}));
    // Completion comes last, so whoever listens to it already finds the new moment in the
    // scheduler and the new gifts in the list.
    EXPECT_EQ(events, (Events{"waiting", "reset", "list 2", "complete"}));
    EXPECT_EQ(scheduler->TimeToClaimDailyBonus(), next);
    ASSERT_NE(claiming->CachedResponse(), nullptr);
    EXPECT_TRUE(log->Of("Error").empty());
}

TEST_F(DailyBonusClaimTest, AReplyWithoutAMomentStillAnswersItsEvents)
{
    scheduler->UpdateModel(std::vector{Gift(Device() - TimeSpan::FromMinutes(1))});
    events.clear();
    // A null gift list is no failure of the claim: the flag is lowered, the null is passed on to
    // the list, and completion follows as usual.
    server->claimReply = {SomeEvents(), Platform::Nullable<std::vector<GiftResponse>>()};

    const auto claimed = Claim();
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->AddedClothesIds, (std::vector<int>{7}));
    EXPECT_EQ(events, (Events{"waiting", "reset", "null list", "complete"}));
    EXPECT_TRUE(log->Of("Error").empty());
}

TEST_F(DailyBonusClaimTest, TheListNotifiesEveryUpdateAndStartsNull)
{
    std::vector<std::string> seen;
    auto subscription = gifts->DailyGift().Subscribe([&](const DailyBonusService::GiftList& list) { seen.push_back(!list ? "null" : "list"); });
    // The same list is sent twice and both updates have to arrive, so equal values must not be
    // filtered out here, unlike the scheduler's availability flag.
    const std::vector same{Gift(Device())};
    gifts->UpdateGiftModel(same);
    gifts->UpdateGiftModel(same);
    EXPECT_EQ(seen, (std::vector<std::string>{"null", "list", "list"}));
    subscription.Dispose();
}

} // namespace
} // namespace ServiceTests
