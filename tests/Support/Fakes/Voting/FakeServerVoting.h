#pragma once

#include "Api/Server/IServerVoting.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/Fakes/CallLog.h"

#include <deque>
#include <exception>
#include <optional>
#include <vector>

namespace Support::Fakes
{

// The voting server contract. `GetVotingData` answers the front of `batches` (the last one again
// once only it is left; an empty response without any), or fails with `fetchFailure`, or, with
// `holdFetches`, waits until the test completes the source in `pendingFetches`. `Vote` keeps each
// request in `votes` and answers `voteReply`, or fails with `voteFailure` (once, when
// `failOnce`), or, with `holdVotes`, waits for the test's source in `pendingVotes`. Calls are
// logged: "GetVotingData()", "Vote(challenge, times, pairs)".
class FakeServerVoting : public Drapo::Shared::IServerVoting
{
public:
    using GetVotingResponse = Drapo::Shared::Models::Rewards::Responses::GetVotingResponse;
    using PostVotingEvents = Drapo::Shared::Models::Events::PostVotingEvents;
    using VotingRequest = Drapo::Shared::Models::Rewards::Requests::VotingRequest;

    Platform::Task<GetVotingResponse> GetVotingData() override
    {
        calls.Record("GetVotingData");
        if (holdFetches)
        {
            pendingFetches.emplace_back();
            return pendingFetches.back().Task();
        }
        if (fetchFailure)
            return Platform::Task<GetVotingResponse>::FromException(fetchFailure);
        if (batches.empty())
            return Platform::Task<GetVotingResponse>::FromResult(GetVotingResponse{});
        GetVotingResponse batch = batches.front();
        if (batches.size() > 1)
            batches.pop_front();
        return Platform::Task<GetVotingResponse>::FromResult(std::move(batch));
    }

    Platform::Task<PostVotingEvents> Vote(std::optional<VotingRequest> request) override
    {
        calls.Record("Vote", request ? request->ChallengeId : 0, request ? request->VotingTimes : 0,
                     request ? static_cast<int>(request->VotingPairs->size()) : 0);
        if (request)
            votes.push_back(*request);
        if (holdVotes)
        {
            pendingVotes.emplace_back();
            return pendingVotes.back().Task();
        }
        if (voteFailure)
        {
            auto failure = voteFailure;
            if (failOnce)
                voteFailure = nullptr;
            return Platform::Task<PostVotingEvents>::FromException(failure);
        }
        return Platform::Task<PostVotingEvents>::FromResult(voteReply);
    }

    std::deque<GetVotingResponse> batches;
    std::exception_ptr fetchFailure;
    bool holdFetches = false;
    std::vector<Platform::TaskCompletionSource<GetVotingResponse>> pendingFetches;

    PostVotingEvents voteReply{std::nullopt, std::nullopt};
    std::exception_ptr voteFailure;
    bool failOnce = false;
    bool holdVotes = false;
    std::vector<Platform::TaskCompletionSource<PostVotingEvents>> pendingVotes;
    std::vector<VotingRequest> votes;
    CallLog calls;
};

} // namespace Support::Fakes
