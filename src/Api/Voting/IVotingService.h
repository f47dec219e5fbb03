#pragma once

#include "Drapo/Shared/Models/Rewards/Requests/VotingWinner.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/VotingPairResponse.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::Voting
{

// The player's current voting batch: the pairs of other players' looks the server handed out for
// one challenge, the player's verdict on each pair in order, and the submission of all verdicts in
// one server call. The batch's state is published through replaying streams: a new subscriber gets
// the current value (none after `Clear`) at once, then every later one.
//
// A batch is judged pair by pair (`SavePair`), submitted once every pair has its verdict
// (`SubmitVoting`), and the next batch the reply carries is installed by the caller
// (`ApplyNewPairs`). Two submissions of one batch never overlap: while one runs, another yields
// none at once. A `Clear` while a submission runs turns its result into none. Main thread only.
class IVotingService
{
public:
    using GetVotingResponse = Shared::Models::Rewards::Responses::GetVotingResponse;
    using VotingPairResponse = Shared::Models::Rewards::Responses::VotingPairResponse;
    using VotingWinner = Shared::Models::Rewards::Requests::VotingWinner;

    static constexpr const char* HaveNoChallenges = "Have no challenges";
    static constexpr const char* LimitReached = "Limit reached";

    virtual ~IVotingService() = default;

    // Clears the batch and starts loading a new one; returns at once. A failed load is left to the
    // server-error policy and reported as an unobserved failure.
    virtual void Fetch() = 0;
    // The current batch's voting data; null after `Clear`.
    virtual Platform::Rx::Observable<std::shared_ptr<const GetVotingResponse>> VotingResponse() const = 0;
    // "Have no challenges" when a batch came without pairs; none after `Clear`.
    virtual Platform::Rx::Observable<std::optional<std::string>> Error() const = 0;
    // "Limit reached" when a batch carries no reward; none after `Clear`.
    virtual Platform::Rx::Observable<std::optional<std::string>> Warning() const = 0;
    // Sends the verdicts of a finished batch; yields the next batch, or none when the batch is not
    // finished, another submission runs, or the batch was cleared meanwhile. A failure is passed on
    // and keeps the verdicts for a later submission.
    virtual Platform::Task<std::shared_ptr<const GetVotingResponse>> SubmitVoting() = 0;
    // Installs a voting response as the current batch (one without pairs sets `Error` instead).
    virtual void ApplyNewPairs(std::shared_ptr<const GetVotingResponse> votingResponse) = 0;
    // Records the verdict on the current pair; fails once every pair has one.
    virtual void SavePair(VotingWinner winnerId) = 0;
    // The pair after the current one; none without it.
    virtual std::optional<VotingPairResponse> GetNextPair() const = 0;
    // The pair being judged; none once every pair has a verdict or without pairs.
    virtual std::optional<VotingPairResponse> GetCurrentPair() const = 0;
    virtual int PairsCount() const = 0;
    // Every pair has its verdict (also true without pairs).
    virtual bool VotingFinished() const = 0;
    virtual bool HasNextPair() const = 0;
    // The number of verdicts given, which is also the index of the pair being judged.
    virtual int CurrentIndex() const = 0;
    // Ends the batch: the streams emit none, the verdicts go.
    virtual void Clear() = 0;
};

} // namespace Drapo::ApplicationLayer::Voting
