/*
 * Fetches a batch of voting pairs, collects one verdict per pair in order and sends them together.
 * Fetch clears the old batch and loads; ApplyNewPairs stores and publishes the reply; SavePair
 * adds verdicts, whose number is also the index of the current pair; SubmitVoting sends them once
 * the batch is complete. On success Submit clears the batch and returns the next one without
 * applying it, so that one takes effect once it is passed to ApplyNewPairs.
 */
#include "Services/Voting/VotingService.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/WithCancellation.h"

#include <exception>
#include <utility>

namespace Drapo::ApplicationLayer::Voting
{

using Shared::Models::Rewards::Requests::VotingPairRequest;
using Shared::Models::Rewards::Requests::VotingRequest;

VotingService::VotingService(std::shared_ptr<Shared::IServerVoting> server,
                             std::shared_ptr<Sync::ISyncService> syncService,
                             std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                             std::shared_ptr<Platform::ILogger> logger)
    : _server(std::move(server)), _gameEventsService(std::move(gameEventsService)),
      _syncService(std::move(syncService)), _logger(std::move(logger))
{
}

VotingService::~VotingService()
{
    // The waiting load or submission ends as cancelled here and touches nothing of the service.
    auto lifetime = _lifetime;
    lifetime.Cancel();
}

void VotingService::Fetch()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Clear();
    Load().Forget();
}

Platform::Task<> VotingService::Load()
{
    // `this` stays valid after the await: the service's end cancels the wait, and the cancelled
    // wait leaves the coroutine before it touches the service.
    auto reply = co_await Platform::WithCancellation(_server->GetVotingData(), _lifetime.Token());
    ApplyNewPairs(std::make_shared<const GetVotingResponse>(std::move(reply)));
}

Platform::Rx::Observable<std::shared_ptr<const IVotingService::GetVotingResponse>>
VotingService::VotingResponse() const
{
    return _behaviorPairs.AsObservable();
}

Platform::Rx::Observable<std::optional<std::string>> VotingService::Error() const
{
    return _errorBehaviorSubject.AsObservable();
}

Platform::Rx::Observable<std::optional<std::string>> VotingService::Warning() const
{
    return _warningBehaviorSubject.AsObservable();
}

Platform::Task<std::shared_ptr<const IVotingService::GetVotingResponse>> VotingService::SubmitVoting()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // An incomplete batch, or a second call during a submission, answers null without asking the
    // server. With no batch loaded both counts are 0, so the call goes on to Submit, which fails
    // there.
    if (static_cast<int>(_pairsResult.size()) != PairsCount() || _submissionInProgress)
        return Platform::Task<std::shared_ptr<const GetVotingResponse>>::FromResult(nullptr);
    return Submit();
}

Platform::Task<std::shared_ptr<const IVotingService::GetVotingResponse>> VotingService::Submit()
{
    _submissionInProgress = true;
    // Taken before the wait and compared after it: if this is 4 and a Clear during the call makes
    // the member 5, the reply belongs to a batch that has ended.
    const unsigned generation = _batchGeneration;
    // A local copy, since the failure path has to ask it for cancellation when the service may
    // already be gone.
    const Platform::CancellationToken lifetime = _lifetime.Token();
    std::exception_ptr failure;
    std::shared_ptr<const GetVotingResponse> next;
    try
    {
        if (!_pairs)
            throw Platform::InvalidOperationException("No voting pairs are loaded.");
        VotingRequest request;
        request.VotingPairs = _pairsResult;
        request.ChallengeId = _challengeId;
        request.VotingTimes = _voteTimes;
        // `this` stays valid after the await: see Load.
        auto reply = co_await Platform::WithCancellation(_server->Vote(std::move(request)), lifetime);
        _syncService->Sync(reply.DrapoEvents().IsNull()
                               ? nullptr
                               : std::make_shared<const Shared::Models::Events::DrapoEvents>(reply.DrapoEvents().Get()));
        // Read after the reply: a batch cleared meanwhile reports -1 and 0.
        const auto* reward = _savedResponse && _savedResponse->Reward ? &*_savedResponse->Reward : nullptr;
        _gameEventsService->TrackVotingGetReward(_challengeId, reward, PairsCount());
        if (!reply.GetVotingResponse().IsNull())
            next = std::make_shared<const GetVotingResponse>(reply.GetVotingResponse().Get());
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // Comes before the members are used: after the service's end just the locals may be
        // touched.
        if (lifetime.IsCancellationRequested())
            std::rethrow_exception(failure);
        // The verdicts stay; a later submission sends them again.
        if (generation == _batchGeneration)
            _submissionInProgress = false;
        Framework::Logger::LoggerExtensions::LogFailure(_logger.get(), LogTag, failure, "Submit vote failed");
        std::rethrow_exception(failure);
    }
    // Clearing here would wipe the batch that may have replaced this one.
    if (generation != _batchGeneration)
        co_return nullptr;
    // Also lowers the in-progress mark, which the success path does nowhere else.
    Clear();
    co_return next;
}

// Keeps earlier verdicts, so a Clear has to come first; otherwise the new batch would start past
// its first pair.
void VotingService::ApplyNewPairs(std::shared_ptr<const GetVotingResponse> votingResponse)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!votingResponse)
        return;
    _savedResponse = votingResponse;
    // An empty batch publishes an error and leaves the pairs as they were, which is none after a
    // Clear.
    if (votingResponse->VotingPairs->empty())
    {
        _errorBehaviorSubject.OnNext(std::string(HaveNoChallenges));
        return;
    }
    _challengeId = votingResponse->ChallengeId;
    _voteTimes = votingResponse->VotingTimes;
    _pairs = votingResponse->VotingPairs.Get();
    // Published after the fields are set, so that a subscriber reading the batch from its callback
    // finds the new pairs.
    _behaviorPairs.OnNext(votingResponse);
    if (!votingResponse->Reward)
        _warningBehaviorSubject.OnNext(std::string(LimitReached));
}

void VotingService::SavePair(VotingWinner winnerId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Empty past the last pair and also with no batch loaded, so both cases throw.
    const auto pair = GetCurrentPair();
    if (!pair)
        throw Platform::InvalidOperationException("Every voting pair already has its verdict.");
    // Growing this list is what moves the batch on to its next pair.
    _pairsResult.push_back(VotingPairRequest{pair->Id(), winnerId});
}

std::optional<IVotingService::VotingPairResponse> VotingService::PairAt(int index) const
{
    if (!_pairs || index < 0 || index >= static_cast<int>(_pairs->size()))
        return std::nullopt;
    return (*_pairs)[static_cast<std::size_t>(index)];
}

std::optional<IVotingService::VotingPairResponse> VotingService::GetNextPair() const
{
    return PairAt(CurrentIndex() + 1);
}

std::optional<IVotingService::VotingPairResponse> VotingService::GetCurrentPair() const
{
    return PairAt(CurrentIndex());
}

int VotingService::PairsCount() const
{
    return _pairs ? static_cast<int>(_pairs->size()) : 0;
}

bool VotingService::VotingFinished() const
{
    // Also true with no batch loaded, as 0 >= 0.
    return CurrentIndex() >= PairsCount();
}

bool VotingService::HasNextPair() const
{
    // With 3 pairs and 1 verdict, 1 < 2 holds; with 2 verdicts the last pair is current and 2 < 2
    // fails.
    return CurrentIndex() < PairsCount() - 1;
}

int VotingService::CurrentIndex() const
{
    return static_cast<int>(_pairsResult.size());
}

// Ends the batch and publishes empty values. _savedResponse stays, so a submission still waiting
// can read a reward for its tracking.
void VotingService::Clear()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ++_batchGeneration;
    _errorBehaviorSubject.OnNext(std::nullopt);
    _warningBehaviorSubject.OnNext(std::nullopt);
    _pairsResult.clear();
    _pairs.reset();
    _behaviorPairs.OnNext(nullptr);
    _challengeId = -1;
    _voteTimes = -1;
    _submissionInProgress = false;
}

} // namespace Drapo::ApplicationLayer::Voting
