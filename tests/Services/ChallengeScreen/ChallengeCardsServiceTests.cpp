// The challenge lists over a scripted server: the order of the open and upcoming challenges, the
// status rules with their one-minute offset, the tutorial challenge, the replaying lists with
// their in-place edits, and the paging of seen results.

#include "API/RecordingLog.h"
#include "ChallengeScreen/ChallengeCardsTestSupport.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/ChallengeScreen/ChallengeExtensions.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/ScopedSetting.h"
#include "Support/Tasks/FrameLoop.h"
#include "Support/Tasks/ScopedUnobservedFailureHandler.h"

#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServiceTests
{
namespace
{

namespace Cards = Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService;
namespace Models = Drapo::Shared::Models;
using Models::Rewards::Responses::AllChallengesResponse;
using Models::Rewards::Responses::ChallengeModel;
using Models::Rewards::Responses::ChallengeStatus;
using Models::Rewards::Responses::UserChallengeResponse;
using Models::Rewards::Responses::UserChallengeResultModel;
using Models::Rewards::Responses::ViewedChallengesResponse;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DateTimeOffset;
using Platform::TimeSpan;
using Step = Drapo::ApplicationLayer::Tutorial::ITutorialService::Step;

// The server's time unless a test moves it. The helpers below place their dates around this noon.
const DateTime Now(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);

// A time in March 2024 at offset zero. Day(1) is the same instant as Now, so on day 1 an hour
// below 12 is past and one above 12 is still to come.
DateTimeOffset Day(int day, int hour = 12)
{
    return DateTimeOffset(2024, 3, day, hour, 0, 0, TimeSpan::Zero());
}

// A challenge open at `Now` that completes at noon of March `completionDay`, judged the day before.
ChallengeModel OpenChallenge(int id, int completionDay, std::optional<std::string> tag = std::nullopt,
                             std::optional<int> unlocksAtLevel = std::nullopt)
{
    ChallengeModel challenge;
    challenge.Id = id;
    challenge.Tag = std::move(tag);
    challenge.UnlocksAtLevel = unlocksAtLevel;
    challenge.StartDate = DateTimeOffset(2024, 2, 28, 12, 0, 0, TimeSpan::Zero());
    challenge.CompletionDate = Day(completionDay);
    // With completionDay 3 the voting date is noon of 2 March, a day after Now. A completionDay of
    // 2 would put it at Now itself, so callers pass 3 or more.
    challenge.VotingDate = Day(completionDay - 1);
    return challenge;
}

// Takes the dates as given, without checking that start, voting and completion follow each other.
ChallengeModel Dated(int id, DateTimeOffset start, DateTimeOffset voting, DateTimeOffset completion)
{
    ChallengeModel challenge;
    challenge.Id = id;
    challenge.StartDate = start;
    challenge.VotingDate = voting;
    challenge.CompletionDate = completion;
    return challenge;
}

// Upcoming only for a startHour above 12, since Now is noon of the same day.
ChallengeModel UpcomingChallenge(int id, int startHour)
{
    return Dated(id, Day(1, startHour), Day(4), Day(5));
}

UserChallengeResponse Entry(const ChallengeModel& challenge,
                            std::optional<UserChallengeResultModel> result = std::nullopt)
{
    return UserChallengeResponse(challenge, std::move(result), std::nullopt);
}

// An entry whose challenge is null, as a reply may carry it. The service has to leave such entries
// out of its lists.
UserChallengeResponse NullEntry()
{
    return UserChallengeResponse(Platform::Nullable<ChallengeModel>(), std::nullopt, std::nullopt);
}

// Makes consecutive ids, so Looks(30, 2) gives 30 and 31, and a count of 0 gives none. The
// challenges completed at 03:00 on 1 March, hours before Now, and each entry carries a default
// result.
std::vector<UserChallengeResponse> Looks(int firstId, int count)
{
    std::vector<UserChallengeResponse> looks;
    for (int i = 0; i < count; ++i)
        looks.push_back(
            Entry(Dated(firstId + i, Day(1, 1), Day(1, 2), Day(1, 3)), UserChallengeResultModel()));
    return looks;
}

// Keeps the list's order and dereferences each element, so it suits only lists without null
// pointers.
std::vector<int> Ids(const Cards::IChallengeCardsService::ChallengeList& list)
{
    std::vector<int> ids;
    for (const auto& challenge : list)
        ids.push_back(challenge->Id);
    return ids;
}

std::vector<int> Ids(const Cards::IChallengeCardsService::CompletedList& list)
{
    std::vector<int> ids;
    for (const auto& entry : list)
        ids.push_back(entry->Id());
    return ids;
}

// The server's side of the lists: every call waits until the test answers it.
class ScriptedServer final : public Drapo::Shared::IServerChallenges
{
public:
    // Calls wait in arrival order, with the oldest in front. Tests answer from the front and
    // remove what they answered.
    template <typename T> using Pending = std::deque<Platform::TaskCompletionSource<T>>;

    Platform::Task<ViewedChallengesResponse>
    GetViewedChallenges(std::optional<Models::Rewards::Requests::ViewedChallengesRequest> request) override
    {
        // The request is recorded before the call is left waiting, so a test can inspect it
        // without answering. The dereference relies on the service sending a request.
        pages.push_back(*request);
        // The task handed out stays incomplete until a test sets a result or an exception on its
        // source, which lets tests overlap calls and look at the state in between.
        return pendingPages.emplace_back().Task();
    }
    Platform::Task<AllChallengesResponse>
    GetAllChallenges(std::optional<Models::Rewards::Requests::AllChallengesRequest> request) override
    {
        fetches.push_back(*request);
        return pendingFetches.emplace_back().Task();
    }
    Platform::Task<Models::Events::SubmitChallengeLookEvents>
    SubmitLook(std::optional<Models::Rewards::Requests::SubmitChallengeLookModel>) override
    {
        // Operations the lists have no use for throw at once, so an unexpected call is noticed
        // instead of waiting for an answer forever.
        throw Platform::NotSupportedException("not asked here");
    }
    Platform::Task<Models::Events::SubmitChallengeLookEvents> SubmitCompressedLook(
        std::optional<Models::Compressed<Models::Rewards::Requests::SubmitChallengeLookModel>>) override
    {
        throw Platform::NotSupportedException("not asked here");
    }
    Platform::Task<std::optional<UserChallengeResultModel>>
    MarkChallengeViewed(std::optional<Models::Rewards::Requests::ViewUserChallengeRequest>) override
    {
        throw Platform::NotSupportedException("not asked here");
    }
    Platform::Task<std::optional<Models::Rewards::Responses::LabelColorsResponse>> GetLabelColors() override
    {
        throw Platform::NotSupportedException("not asked here");
    }
    Platform::Task<> UploadLookImage(Models::Rewards::Requests::UploadLookModel,
                                     Platform::CancellationToken) override
    {
        throw Platform::NotSupportedException("not asked here");
    }

    // These two record every request and shrink only when a test clears them, so their sizes count
    // calls. The pending queues below shrink with each answer.
    std::vector<Models::Rewards::Requests::AllChallengesRequest> fetches;
    std::vector<Models::Rewards::Requests::ViewedChallengesRequest> pages;
    Pending<AllChallengesResponse> pendingFetches;
    Pending<ViewedChallengesResponse> pendingPages;
};

class ChallengeCardsServiceTest : public Support::FrameLoopTest
{
protected:
    ChallengeCardsServiceTest()
    {
        // Reads serverNow on every call, so a test moves the server's time by assigning that
        // member.
        timeSync->onTimeUtcNow = [this] { return serverNow; };
    }

    // Delivers the lists the way the boot does, inside a start-up reply. It may be called
    // repeatedly, and each call replaces the lists.
    void Initialize(AllChallengesResponse all)
    {
        Models::Users::Responses::InitializationResponse response;
        response.Challenges = std::move(all);
        service.Initialize(response);
    }
    // Answers the oldest call still waiting.
    void AnswerFetch(AllChallengesResponse reply)
    {
        // The source is copied out before the pop destroys the queue's element, and popped before
        // it is answered, so a call made in response queues up cleanly. A call must be waiting, as
        // front on an empty deque is undefined.
        auto source = server->pendingFetches.front();
        server->pendingFetches.pop_front();
        source.SetResult(std::move(reply));
        // Runs the continuations of the answered call, so the lists are already updated when this
        // helper returns.
        DrainPending();
    }
    void AnswerPage(std::vector<UserChallengeResponse> viewed)
    {
        auto source = server->pendingPages.front();
        server->pendingPages.pop_front();
        ViewedChallengesResponse reply;
        // Only Viewed is filled in, the part of a page these tests depend on.
        reply.Viewed = std::move(viewed);
        source.SetResult(std::move(reply));
        DrainPending();
    }
    template <typename TList>
    std::shared_ptr<const TList> Latest(const Platform::Rx::Observable<std::shared_ptr<const TList>>& lists)
    {
        std::shared_ptr<const TList> latest;
        // The observable replays its current value during Subscribe, so one brief subscription is
        // enough to read it. The result is the service's own object and not a copy, which lets
        // tests compare pointers to tell an edit in place from a new list.
        lists.Subscribe([&](const auto& list) { latest = list; }).Dispose();
        return latest;
    }
    // These three dereference the latest list, which is null until the first reply, so they may
    // only be used after one.
    std::vector<int> OpenIds() { return Ids(*Latest(service.OpenChallenges())); }
    std::vector<int> UpcomingIds() { return Ids(*Latest(service.UpcomingChallenges())); }
    std::vector<int> CompletedIds() { return Ids(*Latest(service.CompletedChallenges())); }

    DateTime serverNow = Now;
    std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial =
        std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    // Declared last because its initializer uses the members above, which must already be
    // constructed. It is also destroyed before them.
    Cards::ChallengeCardsService service{std::make_shared<PhoneDevice>(), server, tutorial, timeSync,
                                         std::make_shared<Platform::Logger>(log)};
};

// The challenges a reply brings and the ids expected in each list, in order. withTutorial adds a
// tutorial challenge with id 99.
struct OrderCase
{
    const char* name;
    std::vector<ChallengeModel> actual;
    bool withTutorial;
    std::vector<int> open;
    std::vector<int> upcoming;
};

TEST_F(ChallengeCardsServiceTest, OpenAndUpcomingChallengesComeInTheHomeScreensOrder)
{
    // The three open challenges set the sort rules against each other. 2 is daily but has an
    // unlock level, so it comes last; 3 is daily and precedes 1, although 1 completes a day
    // earlier. The order is 3, 1, 2.
    const ChallengeModel a = OpenChallenge(1, 3, "Weekly");
    const ChallengeModel b = OpenChallenge(2, 5, "Daily", 2);
    const ChallengeModel c = OpenChallenge(3, 4, "Daily");
    // Completes on the 4th, after challenge 1 on the 3rd. Were its tag taken as daily it would
    // come first, so the expected 1, 4 shows that case matters.
    const ChallengeModel lowerDaily = OpenChallenge(4, 4, "daily");
    // At noon this one is past its voting date of 02:00 but completes only on the 2nd, while the
    // next completed at 03:00. Neither belongs in a list.
    const ChallengeModel voting = Dated(5, Day(1, 1), Day(1, 2), Day(2));
    const ChallengeModel finished = Dated(6, Day(1, 1), Day(1, 2), Day(1, 3));
    const ChallengeModel laterStart = UpcomingChallenge(7, 18);
    const ChallengeModel soonerStart = UpcomingChallenge(8, 14);
    const std::vector<OrderCase> cases{
        {"no level first, then daily, then completion", {a, b, c}, false, {3, 1, 2}, {}},
        {"the tutorial before all", {a, b, c}, true, {99, 3, 1, 2}, {}},
        {"a lower-case daily is not daily", {lowerDaily, a}, false, {1, 4}, {}},
        {"voting and finished in neither list, upcoming by start",
         {voting, laterStart, a, finished, soonerStart},
         false,
         {1},
         {8, 7}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        AllChallengesResponse all;
        for (const auto& challenge : test.actual)
            all.Actual.Edit().push_back(Entry(challenge));
        // These dates are more than a week ahead, so 99 cannot owe its place in the open list to
        // them.
        if (test.withTutorial)
            all.TutorialChallenge = Entry(Dated(99, Day(9), Day(10), Day(11)));
        // The same service takes every case, so this also shows that nothing of the previous lists
        // remains.
        Initialize(all);
        EXPECT_EQ(OpenIds(), test.open);
        EXPECT_EQ(UpcomingIds(), test.upcoming);
    }
}

TEST_F(ChallengeCardsServiceTest, StatusesCountTheirBoundariesAMinuteLateAndCompareInstants)
{
    ChallengeModel challenge = Dated(1, Day(1, 10), Day(1, 12), Day(1, 14));
    const DateTimeOffset votingDate = challenge.VotingDate;
    // Voting starts at 12:00, yet at 12:00:30 the status is still Open. It changes at exactly
    // 12:01:00, so the full minute already counts as past.
    EXPECT_EQ(
        Cards::ChallengeExtensions::GetStatusWithOffset(challenge, votingDate + TimeSpan::FromSeconds(30)),
        ChallengeStatus::Open);
    EXPECT_EQ(
        Cards::ChallengeExtensions::GetStatusWithOffset(challenge, votingDate + TimeSpan::FromSeconds(60)),
        ChallengeStatus::Voting);

    // Each time lies inside one phase and is paired with the date that ends it: at 09:00 the start
    // at 10:00, at 11:00 the voting at 12:00, at 13:00 the completion at 14:00. After completion
    // nothing is left to wait for, and a default date comes back.
    const std::vector<std::pair<DateTimeOffset, DateTimeOffset>> ends{
        {Day(1, 9), challenge.StartDate},
        {Day(1, 11), challenge.VotingDate},
        {Day(1, 13), challenge.CompletionDate},
        {Day(1, 15), DateTimeOffset()},
    };
    for (const auto& [now, end] : ends)
        EXPECT_TRUE(Cards::ChallengeExtensions::GetDateTimeOffset(challenge, now).EqualsExact(end))
            << now.Hour();
    EXPECT_EQ(DateTimeOffset().Year(), 1);
    // The overload taking a status throws for a value it does not handle instead of returning some
    // date.
    EXPECT_THROW(Cards::ChallengeExtensions::GetDateTimeOffset(challenge, static_cast<ChallengeStatus>(4)),
                 Platform::ArgumentOutOfRangeException);

    // Voting at 14:00+03:00 is 11:00 UTC: at 11:30 UTC the challenge is in voting.
    const TimeSpan moscow = TimeSpan::FromHours(3);
    ChallengeModel eastern =
        Dated(2, DateTimeOffset(2024, 3, 1, 10, 0, 0, moscow), DateTimeOffset(2024, 3, 1, 14, 0, 0, moscow),
              DateTimeOffset(2024, 3, 1, 20, 0, 0, moscow));
    // Comparing clock digits alone would place 11:30 between 10:00 and 14:00 and call the
    // challenge open.
    EXPECT_EQ(eastern.GetStatus(DateTimeOffset(2024, 3, 1, 11, 30, 0, TimeSpan::Zero())),
              ChallengeStatus::Voting);
    // At 10:30 UTC the voting is still half an hour away, so the service must list the challenge
    // as open.
    serverNow = DateTime(2024, 3, 1, 10, 30, 0, DateTimeKind::Utc);
    AllChallengesResponse all;
    all.Actual = std::vector{Entry(eastern)};
    Initialize(all);
    EXPECT_EQ(OpenIds(), std::vector{2});
}

// withResult gives the entry a result, and submitted marks the tutorial's look as sent. shown and
// logged are what is expected, and they differ: an entry with a result is logged but not shown.
struct TutorialCase
{
    const char* name;
    bool withResult;
    bool submitted;
    bool shown;
    bool logged;
};

TEST_F(ChallengeCardsServiceTest, TheTutorialChallengeShowsUntilItsLookIsSubmittedOnTheDevicesClock)
{
    // The device's clock says 1 June while the server's says 1 March, so the dates of the shown
    // challenge reveal which clock they came from.
    auto wallClock = std::make_shared<Platform::Engine::VirtualWallClock>(
        DateTime(2024, 6, 1, 8, 0, 0, DateTimeKind::Utc));
    Support::ScopedWallClock clock(wallClock);
    Support::ScopedLocalTimeZone zone(TimeSpan::FromHours(2));
    const std::vector<TutorialCase> cases{
        {"with a result", true, false, false, true},
        {"its look submitted", false, true, false, false},
        {"to be played", false, false, true, true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The log and the completed steps outlive a case, so both are reset before the next one.
        log->Clear();
        tutorial->completed.clear();
        if (test.submitted)
            tutorial->completed.insert(Step::TutorialSubmitLook);
        AllChallengesResponse all;
        all.TutorialChallenge =
            Entry(Dated(99, Day(9), Day(10), Day(11)),
                  test.withResult ? std::optional(UserChallengeResultModel()) : std::nullopt);
        Initialize(all);
        const auto open = Latest(service.OpenChallenges());
        ASSERT_EQ(open->size(), test.shown ? 1u : 0u);
        // Two Info lines come with every one of these start-ups. The third is the tutorial line
        // checked next.
        EXPECT_EQ(log->Of("Info").size(), test.logged ? 3u : 2u) << log->Text();
        EXPECT_EQ(log->Text().find("ChallengeCardsService: ValidateTutorial : tutorial flow update") !=
                      std::string::npos,
                  test.logged);
        if (!test.shown)
            continue;
        const ChallengeModel& shown = *open->front();
        // 08:00 UTC on the device is 10:00 in its zone of +02:00. EqualsExact compares the offset
        // too, so the same instant written in UTC would not pass.
        EXPECT_TRUE(
            shown.StartDate.EqualsExact(DateTimeOffset(2024, 6, 1, 10, 0, 0, TimeSpan::FromHours(2))));
        // Start and voting coincide and the completion is the largest date, so the dates the
        // server sent, 9 to 11 March, are all replaced.
        EXPECT_TRUE(shown.VotingDate.EqualsExact(shown.StartDate));
        EXPECT_EQ(shown.CompletionDate, DateTimeOffset::MaxValue());
    }
}

TEST_F(ChallengeCardsServiceTest, TheListsReplayNullUntilTheFirstReplyAndEditsEmitTheSameObject)
{
    // Subscribing makes each of the three lists replay at once, which gives the first three
    // emissions, all null.
    ListRecorder recorder(service);
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"open", "upcoming", "completed"}));
    for (const auto& [name, list] : recorder.emissions)
        EXPECT_EQ(list, nullptr) << name;

    AllChallengesResponse all;
    // Four upcoming challenges, so that moving one leaves three and moving another leaves two, the
    // two sides of the fetch threshold.
    all.Actual = std::vector{Entry(OpenChallenge(1, 3)),      Entry(OpenChallenge(2, 4)),
                             Entry(UpcomingChallenge(3, 14)), Entry(UpcomingChallenge(4, 15)),
                             Entry(UpcomingChallenge(5, 16)), Entry(UpcomingChallenge(6, 17))};
    all.Unclaimed = Looks(10, 1);
    all.WaitingForResults = Looks(20, 1);
    all.Viewed = Looks(30, 2);
    Initialize(all);
    // After the three replays the reply emits upcoming first, then open, then completed.
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{"open", "upcoming", "completed", "upcoming", "open", "completed"}));
    // The completed list joins Unclaimed, WaitingForResults and Viewed in that order: 10, then 20,
    // then 30 and 31.
    EXPECT_EQ(CompletedIds(), (std::vector{10, 20, 30, 31}));
    const auto open = Latest(service.OpenChallenges());
    const auto upcoming = Latest(service.UpcomingChallenges());

    // A finished challenge leaves the open list by identity: another object of its id does not.
    recorder.emissions.clear();
    service.RemoveFinishedChallenge(std::make_shared<const ChallengeModel>(OpenChallenge(1, 3)));
    EXPECT_EQ(OpenIds(), (std::vector{1, 2}));
    service.RemoveFinishedChallenge(open->front());
    EXPECT_EQ(OpenIds(), (std::vector{2}));
    // Two emissions for two calls: the list is emitted again even when the first call found
    // nothing to remove.
    ASSERT_EQ(recorder.emissions.size(), 2u);
    EXPECT_EQ(recorder.emissions[0].second, open);
    EXPECT_EQ(recorder.emissions[1].second, open);

    // An upcoming challenge that starts moves to the end of the open list; one whose id is open
    // already is not added again. Three left: no fetch; two left: a fetch.
    recorder.emissions.clear();
    service.RemoveReadyUpcomingChallenge(upcoming->front());
    EXPECT_EQ(OpenIds(), (std::vector{2, 3}));
    EXPECT_EQ(UpcomingIds(), (std::vector{4, 5, 6}));
    EXPECT_TRUE(server->fetches.empty());
    // The open list is emitted before the upcoming one, so for a moment a subscriber may see the
    // challenge as open before it sees it leave upcoming.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"open", "upcoming"}));
    EXPECT_EQ(recorder.emissions[0].second, open);
    EXPECT_EQ(recorder.emissions[1].second, upcoming);
    // A separate object with the id of an open challenge. Adding compares ids, whereas removing a
    // finished challenge compares objects.
    auto alreadyOpen = std::make_shared<const ChallengeModel>(OpenChallenge(2, 4));
    // The held list was edited in place, so its front is now 4 and no longer 3.
    service.RemoveReadyUpcomingChallenge(upcoming->front());
    EXPECT_EQ(OpenIds(), (std::vector{2, 3, 4}));
    EXPECT_EQ(UpcomingIds(), (std::vector{5, 6}));
    ASSERT_EQ(server->fetches.size(), 1u);
    AnswerFetch(all);
    // The reply replaces the lists rather than merging into them: 3 and 4, moved to open on the
    // device, are gone from it again.
    EXPECT_EQ(OpenIds(), (std::vector{1, 2}));
    service.RemoveReadyUpcomingChallenge(alreadyOpen);
    EXPECT_EQ(OpenIds(), (std::vector{1, 2}));
}

TEST_F(ChallengeCardsServiceTest, AFetchAsksForTheTutorialWhileItIsAvailableAndAFailureKeepsTheLists)
{
    AllChallengesResponse first;
    first.Actual = std::vector{Entry(OpenChallenge(1, 3))};
    Initialize(first);
    ListRecorder recorder(service);
    // Drops the values replayed on subscribing, so that an empty recorder later means the failed
    // fetch emitted nothing.
    recorder.emissions.clear();

    tutorial->available = true;
    auto failing = service.Fetch();
    ASSERT_EQ(server->fetches.size(), 1u);
    EXPECT_TRUE(server->fetches[0].LoadTutorial);
    EXPECT_EQ(server->fetches[0].DeviceType, Models::Users::Bidirectional::DeviceType::Android);
    EXPECT_EQ(server->fetches[0].DeviceTypes, Models::Common::Bidirectional::DeviceTypes::Android);
    // The failure is set on the waiting call directly, since AnswerFetch only delivers results.
    // The caller then finds it on the task it holds.
    server->pendingFetches.front().SetException(
        std::make_exception_ptr(Platform::TimeoutException("no answer")));
    server->pendingFetches.pop_front();
    DrainPending();
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_NE(failing.Exception(), nullptr);
    EXPECT_TRUE(recorder.emissions.empty());
    EXPECT_EQ(OpenIds(), std::vector{1});

    // Overlapping fetches each replace the lists, the later reply last.
    auto one = service.Fetch();
    auto two = service.Fetch();
    AllChallengesResponse second;
    second.Actual = std::vector{Entry(OpenChallenge(2, 3))};
    AllChallengesResponse third;
    third.Actual = std::vector{Entry(OpenChallenge(3, 3))};
    AnswerFetch(second);
    AnswerFetch(third);
    EXPECT_TRUE(one.IsCompleted() && two.IsCompleted());
    EXPECT_EQ(OpenIds(), std::vector{3});
    EXPECT_THAT(log->Of("Info"),
                testing::Contains("ChallengeCardsService: GetAllChallenges : return response "
                                  "Drapo.Shared.Models.Rewards.Responses.AllChallengesResponse"));
}

TEST_F(ChallengeCardsServiceTest, AFetchStartedByAStartingChallengeFailsToTheUnobservedFailureHandler)
{
    // The call that moves a challenge hands no task back, so nobody can observe the failure of the
    // fetch it starts. It has to surface in this handler, which is declared after the vector it
    // writes to and so is gone first.
    std::vector<std::exception_ptr> unobserved;
    Support::ScopedUnobservedFailureHandler handler([&](const std::exception_ptr& failure)
                                                    { unobserved.push_back(failure); });
    AllChallengesResponse all;
    all.Actual = std::vector{Entry(UpcomingChallenge(1, 14))};
    Initialize(all);
    // Moving the only upcoming challenge leaves none, which is below three and starts a fetch.
    service.RemoveReadyUpcomingChallenge(Latest(service.UpcomingChallenges())->front());
    EXPECT_EQ(OpenIds(), std::vector{1});
    ASSERT_EQ(server->fetches.size(), 1u);
    server->pendingFetches.front().SetException(
        std::make_exception_ptr(Platform::TimeoutException("no answer")));
    server->pendingFetches.pop_front();
    DrainPending();
    EXPECT_EQ(unobserved.size(), 1u);
    // The failed fetch does not undo the move: the challenge stays open.
    EXPECT_EQ(OpenIds(), std::vector{1});
}

// The service ends while a reload it started waits for the server (the quit): the reload ends
// with it, cancelled, and the late reply reaches nothing (under ASan, touching the service that
// is gone would fail).
TEST_F(ChallengeCardsServiceTest, AReloadWaitingWhenTheServiceEndsIsCancelledAndItsReplyReachesNothing)
{
    // A service of its own on the heap, because the fixture's lives until the test is over. Both
    // share the server and the log.
    auto ended = std::make_unique<Cards::ChallengeCardsService>(std::make_shared<PhoneDevice>(), server, tutorial,
                                                                timeSync, std::make_shared<Platform::Logger>(log));
    auto reload = ended->Fetch();
    ASSERT_EQ(server->pendingFetches.size(), 1u);
    ended.reset();
    // Cancelled by the destruction itself, with no frame run in between and the server's call
    // still unanswered.
    EXPECT_TRUE(reload.IsCanceled());
    AllChallengesResponse late;
    late.Actual = std::vector{Entry(OpenChallenge(1, 3))};
    AnswerFetch(late);
    // The fixture's service was never initialized here and has logged nothing, so an Info line
    // could only come from the ended one.
    EXPECT_TRUE(log->Of("Info").empty()) << "nothing of the reload ran after its service";
}

// The number of entries in the answered page, and whether the next request for more should reach
// the server.
struct PageCase
{
    int size;
    bool pagingGoesOn;
};

TEST_F(ChallengeCardsServiceTest, SeenResultsArePagedUntilAShortPage)
{
    // Ten entries keep paging open while nine end it, so the limit lies exactly between them. An
    // empty page ends it as well.
    for (const auto& test : {PageCase{10, true}, PageCase{9, false}, PageCase{0, false}})
    {
        SCOPED_TRACE(test.size);
        server->pages.clear();
        AllChallengesResponse all;
        all.Viewed = Looks(100, 10);
        // Besides filling the list, this reopens paging after a case that ended it.
        Initialize(all);
        auto page = service.FetchMoreCompletedLooks();
        ASSERT_EQ(server->pages.size(), 1u);
        // The offset starts at the number of seen results in the reply, here 10.
        EXPECT_EQ(server->pages[0].Skip, 10);
        EXPECT_EQ(server->pages[0].Take, Cards::ChallengeCardsService::Take);
        const auto before = Latest(service.CompletedChallenges());
        AnswerPage(Looks(200, test.size));
        EXPECT_TRUE(page.IsCompleted());
        EXPECT_EQ(Latest(service.CompletedChallenges()), before) << "appended in place";
        EXPECT_EQ(before->size(), 10u + test.size);
        (void)service.FetchMoreCompletedLooks();
        EXPECT_EQ(server->pages.size(), test.pagingGoesOn ? 2u : 1u);
        if (test.pagingGoesOn)
        {
            // The 10 from the reply plus the 10 of the first page.
            EXPECT_EQ(server->pages[1].Skip, 20);
            // Leaves no call waiting. Since answers go to the oldest call, a leftover would take
            // the next case's page.
            AnswerPage({});
        }
    }
}

TEST_F(ChallengeCardsServiceTest, AReloadOpensPagingAgain)
{
    AllChallengesResponse all;
    // Three is less than a page, yet the first request still goes out: only a short answer to a
    // page request ends paging, not a short start-up list.
    all.Viewed = Looks(100, 3);
    Initialize(all);
    (void)service.FetchMoreCompletedLooks();
    AnswerPage({});
    (void)service.FetchMoreCompletedLooks();
    ASSERT_EQ(server->pages.size(), 1u) << "paging is over";

    (void)service.Fetch();
    AnswerFetch(all);
    (void)service.FetchMoreCompletedLooks();
    ASSERT_EQ(server->pages.size(), 2u);
    // The offset is counted afresh from the reloaded list, 3 again.
    EXPECT_EQ(server->pages[1].Skip, 3);
    AnswerPage({});
    // A new start-up reply reopens paging just as a fetch does, hence the third request.
    Initialize(all);
    (void)service.FetchMoreCompletedLooks();
    EXPECT_EQ(server->pages.size(), 3u);
    AnswerPage({});
}

TEST_F(ChallengeCardsServiceTest, BadPagesAndEntriesChangeNothingOrAreLeftOut)
{
    // Before the first list: no call, a warning.
    auto early = service.FetchMoreCompletedLooks();
    // Without a list there is no offset to ask from, so the task ends at once and without a frame
    // being run.
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_TRUE(server->pages.empty());
    EXPECT_EQ(log->Of("Warning").size(), 1u);

    // Entries without a challenge are left out, one warning per list.
    log->Clear();
    AllChallengesResponse all;
    all.Actual = std::vector{NullEntry(), Entry(OpenChallenge(1, 3)), NullEntry()};
    all.Unclaimed = std::vector{NullEntry(), Looks(10, 1)[0]};
    all.Viewed = Looks(30, 2);
    // A null list counts as empty and is no cause for a warning: the two expected below concern
    // Actual and Unclaimed only.
    all.WaitingForResults.SetNull();
    Initialize(all);
    EXPECT_EQ(OpenIds(), std::vector{1});
    EXPECT_EQ(CompletedIds(), (std::vector{10, 30, 31}));
    EXPECT_THAT(log->Of("Warning"), testing::ElementsAre(testing::HasSubstr("2 entries of Actual"),
                                                         testing::HasSubstr("1 entries of Unclaimed")));

    // A failed page changes nothing; a page longer than asked is appended as it came.
    auto failing = service.FetchMoreCompletedLooks();
    server->pendingPages.front().SetException(
        std::make_exception_ptr(Platform::TimeoutException("no answer")));
    server->pendingPages.pop_front();
    DrainPending();
    EXPECT_NE(failing.Exception(), nullptr);
    EXPECT_EQ(CompletedIds(), (std::vector{10, 30, 31}));
    (void)service.FetchMoreCompletedLooks();
    // Two, although the completed list holds three: the unclaimed entry 10 is not part of what the
    // server pages through.
    EXPECT_EQ(server->pages.back().Skip, 2) << "the offset did not move";
    std::vector<UserChallengeResponse> longPage = Looks(40, 12);
    // Twelve looks and one null entry make a page of 13. The list grows from 3 to 15, as the null
    // entry is left out.
    longPage.insert(longPage.begin() + 1, NullEntry());
    AnswerPage(longPage);
    EXPECT_EQ(Latest(service.CompletedChallenges())->size(), 15u);
    (void)service.FetchMoreCompletedLooks();
    // The 2 from before plus all 13 entries received, null one included. Counting only the 12 kept
    // would give 14 and ask for one entry again. That the list also has 15 entries is a
    // coincidence.
    EXPECT_EQ(server->pages.back().Skip, 15) << "the server's count of the page";
    AnswerPage({});
}

} // namespace
} // namespace ServiceTests
