/*
 * Holds the selected challenge response and raises two signals without data, one for a viewed
 * result and one for claimed rewards. A response is selected first and InformAsViewed then works
 * on that selection. Marking the result does not raise Viewed: that takes a separate UpdateViewed
 * call. The listener class shares no state with the service.
 */
#pragma once

#include "Api/Rewards/IChallengeResultsListener.h"
#include "Api/Rewards/IChallengeResultsService.h"
#include "Api/Server/IServerChallenges.h"
#include "Api/StarPass/IStarPassService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

#include <memory>

namespace Drapo::ApplicationLayer::Reward
{

// The open challenge result and its viewed mark (see `IChallengeResultsService`).
class ChallengeResultsService final : public Api::Rewards::IChallengeResultsService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IChallengeResultsService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerChallenges>,
                                             std::shared_ptr<StarPass::IStarPassService>>;

    ChallengeResultsService(std::shared_ptr<Shared::IServerChallenges> serverChallenges,
                            std::shared_ptr<StarPass::IStarPassService> starPassService);

    std::shared_ptr<Response> SelectedResults() const override { return _selectedResults; }
    // Passing null clears the selection, after which InformAsViewed finds nothing to do.
    void SetSelectedResults(std::shared_ptr<Response> response) override { _selectedResults = std::move(response); }
    // Completes at once when no response is selected or it has no result. Otherwise the task holds
    // its own reference to the response, so a new selection made meanwhile does not affect it.
    Platform::Task<> InformAsViewed() override;
    void UpdateViewed() override;
    Platform::Rx::Observable<Platform::Unit> Viewed() const override { return _viewed.AsObservable(); }

private:
    std::shared_ptr<Shared::IServerChallenges> _serverChallenges;
    std::shared_ptr<StarPass::IStarPassService> _starPassService;
    std::shared_ptr<Response> _selectedResults;
    Platform::Rx::Subject<Platform::Unit> _viewed;
};

// Tells who listens that a challenge's rewards were collected.
class ChallengeResultsListener final : public Api::Rewards::IChallengeResultsListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IChallengeResultsListener>;

    Platform::Rx::Observable<Platform::Unit> ChallengeResultsClaimed() const override
    {
        return _claimed.AsObservable();
    }
    void InvokeChallengeResultsClaimed() override { _claimed.OnNext(Platform::Unit{}); }

private:
    Platform::Rx::Subject<Platform::Unit> _claimed;
};

} // namespace Drapo::ApplicationLayer::Reward
