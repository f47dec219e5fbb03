// The voting batch: verdicts recorded pair by pair, one submission of a finished batch (never two
// at once, none for a batch cleared meanwhile, the verdicts kept after a failure), the replaying
// streams of the batch, its error and its warning, and the screen-open relay.

#include "API/RecordingLog.h"
#include "Analytics/GameEventsStub.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/Voting/VotingEventService.h"
#include "Services/Voting/VotingService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/Voting/FakeServerVoting.h"
#include "Support/Fakes/Voting/VotingBatches.h"
#include "Support/Tasks/ScopedUnobservedFailureHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::ApplicationLayer::Voting;
using Drapo::Shared::Models::Rewards::Requests::VotingWinner;
using Drapo::Shared::Models::Rewards::Responses::GetVotingResponse;
using Support::Fakes::VotingBatch;
using testing::ElementsAre;

// Turns a tracked voting reward into one line of text, so that a test can compare the challenge,
// the amount and the count in one go: "7 30 3" is challenge 7, 30 coins and 3 judged pairs.
class RewardEvents final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackVotingGetReward(int challengeId, const RewardModel* rewardModel, int voteCount) override
    {
        // A null reward reads "none" and a reward without an amount reads "-1", so the two cases
        // stay apart in the text.
        tracked.push_back(std::to_string(challengeId) + " " +
                          (rewardModel ? std::to_string(rewardModel->CurrencyAmount.value_or(-1)) : "none") + " " +
                          std::to_string(voteCount));
    }
    std::vector<std::string> tracked;
};

// Runs the service against fakes and writes its three streams into one journal, so the order
// between streams can be checked as well as their values. No frame loop is pumped here: the fakes
// answer within the call unless a test sets one of the hold flags, and then the test completes the
// pending reply itself.
class VotingServiceTest : public testing::Test
{
protected:
    VotingServiceTest()
    {
        auto [log, logger] = ServiceTests::RecordingLog::Make();
        // The structured binding above hides the member of the same name, hence the explicit this.
        this->log = log;
        service = std::make_shared<VotingService>(server, sync, events, logger);
        subscriptions.Add(service->VotingResponse().Subscribe(
            [this](const std::shared_ptr<const GetVotingResponse>& response)
            { journal.push_back(response ? "response " + std::to_string(response->ChallengeId) : "response none"); }));
        subscriptions.Add(service->Error().Subscribe([this](const std::optional<std::string>& text)
                                                     { journal.push_back("error " + text.value_or("none")); }));
        subscriptions.Add(service->Warning().Subscribe([this](const std::optional<std::string>& text)
                                                       { journal.push_back("warning " + text.value_or("none")); }));
        // The streams replay their current values on subscribing, so the three subscriptions have
        // already written entries. Clearing them lets each test start from an empty journal.
        journal.clear();
    }
    // The handlers write to the journal, which is declared last and so destroyed first. They are
    // detached here, while the members still exist.
    ~VotingServiceTest() override { subscriptions.Dispose(); }

    void Load(GetVotingResponse batch)
    {
        // Replaces whatever batches the fake still had, so the fetch on the next line gets exactly
        // this one.
        server->batches = {std::move(batch)};
        service->Fetch();
    }
    // Gives the same verdict to every pair that is left. With no batch loaded the loop does not
    // run, since an empty batch counts as finished and SavePair would throw.
    void JudgeAll(VotingWinner winner = VotingWinner::First)
    {
        while (!service->VotingFinished())
            service->SavePair(winner);
    }
    // Reads the result of a task that should be done by now. A task that ended in a failure throws
    // from Result, so tests of failures call Result themselves.
    static std::shared_ptr<const GetVotingResponse> Outcome(Platform::Task<std::shared_ptr<const GetVotingResponse>>& task)
    {
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void ReplyWith(GetVotingResponse next)
    {
        // The events are empty but present, which the sync fake records as "Sync(set)". A reply
        // built with nullopt is recorded as "Sync(null)".
        Drapo::Shared::Models::Events::DrapoEvents events;
        server->voteReply = Drapo::Shared::Models::Events::PostVotingEvents(std::move(next), std::move(events));
    }

    std::shared_ptr<Support::Fakes::FakeServerVoting> server = std::make_shared<Support::Fakes::FakeServerVoting>();
    std::shared_ptr<Support::Fakes::FakeSyncService> sync = std::make_shared<Support::Fakes::FakeSyncService>();
    std::shared_ptr<RewardEvents> events = std::make_shared<RewardEvents>();
    std::shared_ptr<ServiceTests::RecordingLog> log;
    std::shared_ptr<VotingService> service;
    Platform::Rx::CompositeDisposable subscriptions;
    std::vector<std::string> journal;
};

TEST_F(VotingServiceTest, JudgesThePairsInOrderAndSubmitsTheVerdictsOnceAll)
{
    Load(VotingBatch(7, 3));
    // A fetch first resets the error, the warning and the batch, in that order, and then publishes
    // what it received. A subscriber therefore sees the old batch go before the new one comes.
    EXPECT_THAT(journal, ElementsAre("error none", "warning none", "response none", "response 7"));
    EXPECT_EQ(service->PairsCount(), 3);
    EXPECT_EQ(service->GetCurrentPair()->Id(), 100);
    EXPECT_EQ(service->GetNextPair()->Id(), 101);

    // Two verdicts move the index from 0 to 2, the last of three pairs. There is no next pair any
    // more, yet the current one still waits for its verdict, so the batch is not finished.
    service->SavePair(VotingWinner::Second);
    service->SavePair(VotingWinner::Draw);
    EXPECT_EQ(service->CurrentIndex(), 2);
    EXPECT_FALSE(service->HasNextPair()) << "on the last pair";
    EXPECT_FALSE(service->GetNextPair());
    EXPECT_FALSE(service->VotingFinished());

    // Fewer verdicts than pairs: nothing is sent.
    auto early = service->SubmitVoting();
    // A submission that comes too early is no failure: the task completes with null and the
    // verdicts given so far stay, so the third one below completes the batch.
    EXPECT_EQ(Outcome(early), nullptr);
    EXPECT_TRUE(server->votes.empty());

    service->SavePair(VotingWinner::First);
    EXPECT_TRUE(service->VotingFinished());
    EXPECT_FALSE(service->GetCurrentPair());
    // The index now equals the pair count, 3. A further verdict throws before anything is
    // recorded, which keeps the index from running past the list.
    EXPECT_THROW(service->SavePair(VotingWinner::First), Platform::InvalidOperationException);
    EXPECT_EQ(service->CurrentIndex(), 3) << "a verdict past the last pair is not recorded";

    // The reply is set before the submission because the fake answers during the call.
    ReplyWith(VotingBatch(8, 5, 30, 200));
    auto submission = service->SubmitVoting();
    const auto next = Outcome(submission);
    ASSERT_EQ(server->votes.size(), 1u);
    const auto& request = server->votes[0];
    EXPECT_EQ(request.ChallengeId, 7);
    EXPECT_EQ(request.VotingTimes, 1) << "the batch's counter echoed";
    ASSERT_EQ(request.VotingPairs->size(), 3u);
    // The pairs carry the ids 100, 101 and 102 and go out in the order they were judged, each with
    // its own verdict.
    EXPECT_EQ((*request.VotingPairs)[0].Id, 100);
    EXPECT_EQ((*request.VotingPairs)[0].VotingWinner, VotingWinner::Second);
    EXPECT_EQ((*request.VotingPairs)[1].VotingWinner, VotingWinner::Draw);
    EXPECT_EQ((*request.VotingPairs)[2].Id, 102);
    EXPECT_THAT(sync->calls.All(), ElementsAre("Sync(set)"));
    EXPECT_THAT(events->tracked, ElementsAre("7 30 3"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->ChallengeId, 8);
    // The batch ended; the caller installs the next one.
    EXPECT_EQ(service->PairsCount(), 0);
    // SubmitVoting returns the next batch without installing it, so the count stays 0 until this
    // call. Installing also puts the index back to 0 and publishes the batch.
    service->ApplyNewPairs(next);
    EXPECT_EQ(service->PairsCount(), 5);
    EXPECT_EQ(service->CurrentIndex(), 0);
    EXPECT_EQ(journal.back(), "response 8");
}

TEST_F(VotingServiceTest, WithoutPairsNothingIsNextAndTheBatchCountsAsFinished)
{
    EXPECT_EQ(service->PairsCount(), 0);
    EXPECT_TRUE(service->VotingFinished()) << "the close command also checks the pair count";
    EXPECT_FALSE(service->HasNextPair());
    EXPECT_FALSE(service->GetNextPair());
    EXPECT_FALSE(service->GetCurrentPair());
    // SavePair needs a current pair. Without one it throws, just as it does after the last verdict
    // of a batch.
    EXPECT_THROW(service->SavePair(VotingWinner::Draw), Platform::InvalidOperationException);
}

TEST_F(VotingServiceTest, ABatchWithoutPairsSetsTheErrorAndOneWithoutRewardTheWarningAfterIt)
{
    // A usable batch is loaded first, so that the load below has something to replace and the
    // count of 0 after it shows that the old pairs are gone.
    Load(VotingBatch(7, 2));
    journal.clear();

    // Absent and empty pair lists read alike.
    auto absent = VotingBatch(9, 0);
    absent.VotingPairs = std::nullopt;
    Load(absent);
    // Batch 9 is not published as a response: the stream stays at none and the error text follows.
    EXPECT_THAT(journal, ElementsAre("error none", "warning none", "response none", "error Have no challenges"));
    EXPECT_EQ(service->PairsCount(), 0);

    journal.clear();
    Load(VotingBatch(7, 2, std::nullopt));
    // The warning comes after the batch it belongs to, so a handler of the warning can already
    // read that batch.
    EXPECT_THAT(journal, ElementsAre("error none", "warning none", "response none", "response 7", "warning Limit reached"));
    EXPECT_EQ(service->PairsCount(), 2) << "a batch without reward is still judged";

    // A late subscriber gets the current values at once.
    std::vector<std::string> late;
    subscriptions.Add(service->VotingResponse().Subscribe([&](const std::shared_ptr<const GetVotingResponse>& response)
                                                          { late.push_back(response ? "response" : "none"); }));
    subscriptions.Add(service->Warning().Subscribe([&](const std::optional<std::string>& text)
                                                   { late.push_back(text.value_or("none")); }));
    subscriptions.Add(service->Error().Subscribe([&](const std::optional<std::string>& text)
                                                 { late.push_back(text.value_or("none")); }));
    // The order here is that of the subscriptions above: batch, warning, error. The error is none
    // because the second fetch reset the text that the batch without pairs had set.
    EXPECT_THAT(late, ElementsAre("response", "Limit reached", "none"));
}

TEST_F(VotingServiceTest, ASecondSubmissionWhileOneRunsYieldsNoneAtOnce)
{
    Load(VotingBatch(7, 2));
    JudgeAll();
    // The fake now keeps the vote pending in pendingVotes, so the first submission is still
    // running when the second one is made.
    server->holdVotes = true;
    auto first = service->SubmitVoting();
    auto second = service->SubmitVoting();
    // The second call neither waits for the first nor joins it: it is complete with null straight
    // away, and the server has seen a single vote.
    EXPECT_EQ(Outcome(second), nullptr);
    EXPECT_EQ(server->calls.Count("Vote"), 1);
    EXPECT_FALSE(first.IsCompleted());

    // The reply brings no events, yet the sync service is still called, with null.
    server->pendingVotes[0].SetResult(Drapo::Shared::Models::Events::PostVotingEvents(VotingBatch(8, 5), std::nullopt));
    ASSERT_NE(Outcome(first), nullptr);
    EXPECT_THAT(sync->calls.All(), ElementsAre("Sync(null)"));
}

TEST_F(VotingServiceTest, AClearDuringTheSubmissionStillSyncsAndTracksButYieldsNone)
{
    Load(VotingBatch(7, 2));
    JudgeAll();
    server->holdVotes = true;
    auto submission = service->SubmitVoting();
    // Clears the batch while its vote is still with the server. The vote is not withdrawn, so its
    // reply still has events to sync and a reward to track.
    service->Clear();
    // A new batch is already being judged when the reply comes: it is left alone.
    service->ApplyNewPairs(std::make_shared<const GetVotingResponse>(VotingBatch(9, 2)));
    // One verdict moves the new batch's index from 0 to 1. If the late reply reset the batch, the
    // index would be back at 0, which the check further down would show.
    service->SavePair(VotingWinner::First);

    Drapo::Shared::Models::Events::DrapoEvents events;
    server->pendingVotes[0].SetResult(Drapo::Shared::Models::Events::PostVotingEvents(VotingBatch(8, 5), events));
    // The caller installs what it gets from a submission. Null keeps batch 8 from replacing batch
    // 9, which is already being judged.
    EXPECT_EQ(Outcome(submission), nullptr);
    EXPECT_THAT(sync->calls.All(), ElementsAre("Sync(set)"));
    EXPECT_EQ(this->events->tracked.size(), 1u);
    // Read after the reply: the new batch's challenge and pair count.
    EXPECT_EQ(this->events->tracked[0], "9 30 2");
    EXPECT_EQ(service->CurrentIndex(), 1);

    // The plain case: cleared and nothing else, so -1 and 0.
    Load(VotingBatch(7, 1));
    JudgeAll();
    auto cleared = service->SubmitVoting();
    service->Clear();
    // The fake keeps answered votes in its list, so this second held vote is at index 1.
    server->pendingVotes[1].SetResult(Drapo::Shared::Models::Events::PostVotingEvents(VotingBatch(8, 5), std::nullopt));
    EXPECT_EQ(Outcome(cleared), nullptr);
    // With no batch loaded the challenge reads -1 and the pair count 0, while the reward amount is
    // still 30.
    EXPECT_EQ(this->events->tracked.back(), "-1 30 0");
}

TEST_F(VotingServiceTest, AFailedSubmissionIsLoggedPassedOnAndKeepsTheVerdictsForTheNextOne)
{
    Load(VotingBatch(7, 2));
    service->SavePair(VotingWinner::Second);
    service->SavePair(VotingWinner::First);
    server->voteFailure = std::make_exception_ptr(Platform::TimeoutException());
    // The failure applies to one vote, so the second submission below gets the prepared reply.
    server->failOnce = true;
    auto failed = service->SubmitVoting();
    ASSERT_TRUE(failed.IsCompleted());
    // The failure is logged by the service and also reaches the caller through the task, so the
    // caller still has to handle it.
    EXPECT_THROW(failed.Result(), Platform::TimeoutException);
    EXPECT_THAT(log->Of("Error"), ElementsAre(testing::HasSubstr("Submit vote failed")));
    // Without a reply there is nothing to sync and no reward to track.
    EXPECT_TRUE(sync->synced.empty());
    EXPECT_TRUE(events->tracked.empty());
    // The batch stays finished with its two pairs, so it can be submitted again without judging
    // anything twice.
    EXPECT_TRUE(service->VotingFinished());
    EXPECT_EQ(service->PairsCount(), 2);

    ReplyWith(VotingBatch(8, 5));
    auto retried = service->SubmitVoting();
    ASSERT_NE(Outcome(retried), nullptr);
    // The fake also records the vote it failed, so the retry is at index 1. The two verdicts
    // differ, which would expose a swapped order or a lost verdict.
    ASSERT_EQ(server->votes.size(), 2u);
    EXPECT_EQ((*server->votes[1].VotingPairs)[0].VotingWinner, VotingWinner::Second);
    EXPECT_EQ((*server->votes[1].VotingPairs)[1].VotingWinner, VotingWinner::First);
    EXPECT_EQ(server->votes[1].ChallengeId, 7);
}

TEST_F(VotingServiceTest, SubmittingWithoutABatchFailsWithoutCallingTheServer)
{
    auto submission = service->SubmitVoting();
    ASSERT_TRUE(submission.IsCompleted());
    // A missing batch is a failure, unlike an unfinished one, which yields null. The exception
    // travels in the returned task and is not thrown by the call itself.
    EXPECT_THROW(submission.Result(), Platform::InvalidOperationException);
    EXPECT_TRUE(server->votes.empty());
    EXPECT_THAT(log->Of("Error"), ElementsAre(testing::HasSubstr("Submit vote failed")));
}

TEST_F(VotingServiceTest, AFailedFetchLeavesTheBatchClearedAndIsUnobserved)
{
    Load(VotingBatch(7, 2));
    std::vector<std::exception_ptr> unobserved;
    // Fetch gives its caller nothing to await, so a failed load ends up with the handler for
    // unobserved failures. This one collects it for the duration of the test.
    Support::ScopedUnobservedFailureHandler handler([&](const std::exception_ptr& failure)
                                                   { unobserved.push_back(failure); });
    server->fetchFailure = std::make_exception_ptr(Platform::TimeoutException());
    journal.clear();
    service->Fetch();
    // The three resets happen before the request and are not undone. No error text follows, so the
    // error stream does not tell a failed fetch from a cleared batch.
    EXPECT_THAT(journal, ElementsAre("error none", "warning none", "response none"));
    EXPECT_EQ(service->PairsCount(), 0);
    EXPECT_EQ(unobserved.size(), 1u);
}

TEST_F(VotingServiceTest, TheServiceEndsWhileItsLoadAndSubmissionWait)
{
    Load(VotingBatch(7, 1));
    JudgeAll();
    server->holdVotes = true;
    server->holdFetches = true;
    // The order matters: the vote is sent from the judged batch first, and the fetch that follows
    // clears that batch.
    auto submission = service->SubmitVoting();
    service->Fetch();
    // Drops the test's reference while two requests are pending. Destroying the service cancels
    // the submission at once, so its caller is not left waiting for a reply.
    service.reset();
    ASSERT_TRUE(submission.IsCompleted());
    EXPECT_THROW(submission.Result(), Platform::OperationCanceledException);
    // Late replies reach nothing.
    server->pendingFetches[0].SetResult(VotingBatch(8, 5));
    server->pendingVotes[0].SetResult(Drapo::Shared::Models::Events::PostVotingEvents(std::nullopt, std::nullopt));
    EXPECT_TRUE(sync->synced.empty());
}

TEST(VotingEventServiceTest, RaisesTheOpeningForEachAttachedHandlerUntilItsHandleGoes)
{
    VotingEventService relay;
    // Raising the event with no handler attached does nothing, and it is not kept for a handler
    // that comes later.
    relay.InvokeVoteOpen(); // nobody listening
    int opened = 0;
    auto handle = relay.OnVoteScreenOpen([&] { ++opened; });
    relay.InvokeVoteOpen();
    relay.InvokeVoteOpen();
    handle.Dispose();
    relay.InvokeVoteOpen();
    // Of the four calls, the first came before the handler was attached and the last after it was
    // disposed, so two are counted.
    EXPECT_EQ(opened, 2);
}

} // namespace
