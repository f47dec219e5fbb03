#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Server/IServerVoting.h"
#include "Api/Sync/ISyncService.h"
#include "Api/Voting/IVotingService.h"
#include "Drapo/Shared/Models/Rewards/Requests/VotingPairRequest.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/BehaviorSubject.h"
#include "Platform/Tasks/CancellationTokenSource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Voting
{

// The player's voting batch (IVotingService.h), one for the whole run.
//
// A submission marks itself in progress for the time of the server call; a `Clear` during the
// call ends the batch at once, and the reply is then only applied to the player (its events
// synced, the reward tracked) and yields none. A failed submission is logged and passed on, and
// leaves the batch finished with its verdicts, so that the next `SubmitVoting` (the close
// command's, or the reward flow's next try) sends them again. Main thread only; the service's
// end cancels a load or a submission still waiting for the server, which then never resumes into
// it.
class VotingService final : public IVotingService
{
public:
    static constexpr const char* LogTag = "VotingService";

    using Interfaces = Platform::DI::Interfaces<IVotingService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerVoting>,
                                             std::shared_ptr<Sync::ISyncService>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>,
                                             std::shared_ptr<Platform::ILogger>>;

    VotingService(std::shared_ptr<Shared::IServerVoting> server, std::shared_ptr<Sync::ISyncService> syncService,
                  std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService,
                  std::shared_ptr<Platform::ILogger> logger);
    ~VotingService() override;
    VotingService(const VotingService&) = delete;
    VotingService& operator=(const VotingService&) = delete;

    void Fetch() override;
    Platform::Rx::Observable<std::shared_ptr<const GetVotingResponse>> VotingResponse() const override;
    Platform::Rx::Observable<std::optional<std::string>> Error() const override;
    Platform::Rx::Observable<std::optional<std::string>> Warning() const override;
    Platform::Task<std::shared_ptr<const GetVotingResponse>> SubmitVoting() override;
    void ApplyNewPairs(std::shared_ptr<const GetVotingResponse> votingResponse) override;
    void SavePair(VotingWinner winnerId) override;
    std::optional<VotingPairResponse> GetNextPair() const override;
    std::optional<VotingPairResponse> GetCurrentPair() const override;
    int PairsCount() const override;
    bool VotingFinished() const override;
    bool HasNextPair() const override;
    int CurrentIndex() const override;
    void Clear() override;

private:
    Platform::Task<> Load();
    Platform::Task<std::shared_ptr<const GetVotingResponse>> Submit();
    // The batch's pair at `index`, none outside the batch.
    std::optional<VotingPairResponse> PairAt(int index) const;

    std::shared_ptr<Shared::IServerVoting> _server;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    std::shared_ptr<Sync::ISyncService> _syncService;
    std::shared_ptr<Platform::ILogger> _logger;
    std::vector<Shared::Models::Rewards::Requests::VotingPairRequest> _pairsResult;
    std::optional<std::vector<VotingPairResponse>> _pairs;
    int _challengeId = -1;
    std::shared_ptr<const GetVotingResponse> _savedResponse;
    int _voteTimes = -1;
    bool _submissionInProgress = false;
    // Raised by every `Clear`, so that a submission tells whether its batch ended while it waited
    // (also when a new batch and a new submission came in between).
    unsigned _batchGeneration = 0;
    Platform::Rx::BehaviorSubject<std::shared_ptr<const GetVotingResponse>> _behaviorPairs{nullptr};
    Platform::Rx::BehaviorSubject<std::optional<std::string>> _errorBehaviorSubject{std::nullopt};
    Platform::Rx::BehaviorSubject<std::optional<std::string>> _warningBehaviorSubject{std::nullopt};
    Platform::CancellationTokenSource _lifetime;
};

} // namespace Drapo::ApplicationLayer::Voting
