/*
 * Runs two flows per showing that meet in `_claimDone`. The start sends the claim in the
 * background and stores its reply in `_claim`; the player's tap starts the second flow, which
 * waits for the claim's outcome, applies the reply, plays the collection and hides the dialog. The
 * hide ends the presenter, so the last steps run in a static method on copies of what they need.
 * Both flows are started without being awaited and therefore handle their own failures.
 */
#include "Presenters/ChallengeResult/ChallengeGiftDialogPresenter.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Services/Sync/SyncCommand.h"

#include <utility>

namespace Drapo::PresentationLayer::ChallengeResult
{

namespace
{

// A failure of marking the result viewed is not the player's to see: it is logged.
Platform::Task<> InformAsViewed(std::shared_ptr<Api::Rewards::IChallengeResultsService> resultsService,
                                std::shared_ptr<Platform::ILogger> logger)
{
    // Both services are taken by value, so the coroutine keeps them alive even when the presenter
    // ends before the call does.
    try
    {
        Platform::Task<> viewed = resultsService->InformAsViewed();
        co_await viewed;
    }
    catch (const Platform::OperationCanceledException&)
    {
    }
    catch (...)
    {
        Framework::Logger::LoggerExtensions::LogFailure(logger.get(), std::current_exception(),
                                                        "Failed to mark the challenge result viewed");
    }
}

} // namespace

ChallengeGiftDialogPresenter::ChallengeGiftDialogPresenter(
    DialogView* view, std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Shared::IServerRewards> serverRewards, std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::shared_ptr<Api::Rewards::IChallengeResultsService> resultsService, std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
    std::shared_ptr<ApplicationLayer::Advertising::IAdvertisingProvider> advertisingProvider,
    std::shared_ptr<ApplicationLayer::API::IInitializationApiService> initializationApi,
    std::shared_ptr<ApplicationLayer::Scenes::IDialogServiceProvider> dialogServiceProvider)
    : BasePresenter(view), _commandExecutor(std::move(commandExecutor)), _serverRewards(std::move(serverRewards)),
      _gameEvents(std::move(gameEvents)), _resultsService(std::move(resultsService)), _logger(std::move(logger)),
      _userData(std::move(userData)), _tutorialService(std::move(tutorialService)),
      _advertisingProvider(std::move(advertisingProvider)), _initializationApi(std::move(initializationApi)),
      _dialogServiceProvider(std::move(dialogServiceProvider))
{
}

// The completion source must be in place before the claim starts, because
// StartClaimingProcessAsync dereferences it first.
void ChallengeGiftDialogPresenter::OnStart()
{
    // Each showing claims anew: nothing of an earlier claim is kept or applied again.
    _claimDone.emplace();
    _claim.reset();
    _applied = false;
    _collecting = false;
    View->ClaimClick().Subscribe([this](const Platform::Unit&) { OnClaimClicked(); }).AddTo(*this);
    StartClaimingProcessAsync().Forget();
}

// A missing advertising provider counts as no video to offer.
bool ChallengeGiftDialogPresenter::IaAdsAvailable() const
{
    return _advertisingProvider && _advertisingProvider->CanShowAdvertising();
}

Platform::Task<> ChallengeGiftDialogPresenter::StartClaimingProcessAsync()
{
    // Works on its own copy of the source, so the outcome reaches the waiter of this showing
    // without going through the member, also after a cancellation. Every path below completes it;
    // otherwise Collect would wait forever behind the loader.
    const Platform::TaskCompletionSource<bool> done = *_claimDone;
    const std::shared_ptr<Response> selected = _resultsService->SelectedResults();
    if (!selected || !selected->Result())
    {
        // With no selected result nothing is sent to the server, and Collect then just closes the
        // dialog.
        done.TrySetResult(false);
        co_return;
    }
    try
    {
        Shared::Models::Rewards::Requests::ClaimChallengeRewardsRequest request;
        std::vector<int> ids;
        std::vector<Shared::Models::Rewards::Responses::RewardModel> rewards;
        if (!selected->Result()->UserRewardModels.IsNull())
            for (const auto& reward : *selected->Result()->UserRewardModels)
            {
                // Only unclaimed rewards go into the request, while the list for the analytics
                // event takes all of them. With reward 4 claimed and reward 5 not, the request
                // holds only 5 and the list has two entries; a reward without a model adds an
                // empty one.
                if (!reward.Claimed)
                    ids.push_back(reward.Id);
                rewards.push_back(reward.Reward.IsNull() ? Shared::Models::Rewards::Responses::RewardModel{}
                                                         : reward.Reward.Get());
            }
        request.ChallengeRewardIds = std::move(ids);
        auto events = std::make_shared<const Shared::Models::Events::DrapoEvents>(
            co_await Run(_serverRewards->ClaimChallengeRewards(std::move(request))));
        if (_tutorialService->Available())
            co_await Run(_tutorialService->SendCompleteStepToServer(
                ApplicationLayer::Tutorial::ITutorialService::Step::TutorialComplete));
        // The claim is stored before the source completes, since the waiting flow reads `_claim`
        // as soon as it sees true.
        _claim = Claim{std::move(events), selected, std::move(rewards)};
        done.TrySetResult(true);
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The showing has ended: nothing of it may be touched.
        done.TrySetResult(false);
    }
    catch (...)
    {
        Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), std::current_exception(),
                                                               "Challenge gift claiming process start failed");
        done.TrySetResult(false);
    }
}

void ChallengeGiftDialogPresenter::OnClaimClicked()
{
    // One tap per showing starts the flow; the flag is cleared only by the next OnStart, so
    // further taps are ignored.
    if (_collecting)
        return;
    _collecting = true;
    RunClaimingFlowAsync().Forget();
}

Platform::Task<> ChallengeGiftDialogPresenter::WaitForActualGameData()
{
    // Only the tutorial has to wait for the game data here; otherwise the flow goes straight on to
    // the claim.
    if (!_tutorialService->Available())
        co_return;
    // Loading that has already finished is still awaited, but without bringing up the loader.
    if (_initializationApi->IsBackgroundLoadingCompleted())
    {
        co_await Run(_initializationApi->WaitBackgroundLoadingAsync());
        co_return;
    }
    co_await Run(_dialogServiceProvider->FullScreenLoader(true));
    co_await Run(_initializationApi->WaitBackgroundLoadingAsync());
    co_await Run(_dialogServiceProvider->FullScreenLoader(false));
}

Platform::Task<> ChallengeGiftDialogPresenter::RunClaimingFlowAsync()
{
    // The view pointer is kept in a local because it is still needed while the hide ends the
    // presenter.
    DialogView* view = View;
    std::optional<Claim> applied;
    try
    {
        view->SetInteractive(false);
        co_await Run(WaitForActualGameData());
        // A claim that is already done is read directly, so the loader shows only when there is
        // something to wait for.
        const Platform::Task<bool> claimed = _claimDone->Task();
        bool succeeded = false;
        if (claimed.IsCompleted())
            succeeded = claimed.Result();
        else
        {
            // Collect before the claim's reply: the reply is waited for behind the loader.
            co_await Run(_dialogServiceProvider->FullScreenLoader(true));
            succeeded = co_await Run(claimed);
            co_await Run(_dialogServiceProvider->FullScreenLoader(false));
        }
        if (succeeded && _claim && !_applied)
        {
            // Set before the command runs, so a command that throws cannot lead to the same events
            // being applied twice.
            _applied = true;
            // A copy of the claim travels on to HideAndTrack; it also tells the steps below that
            // there is something to collect.
            applied = _claim;
            // The sync is not awaited. A failure already present when the call returns is rethrown
            // into the handler below, so the result is then neither marked viewed nor played.
            auto synced = Platform::Rx::ToTask(
                _commandExecutor->Execute<ApplicationLayer::Sync::SyncCommand>(_claim->events));
            if (synced.IsFaulted())
                std::rethrow_exception(synced.Exception());
            // Marking runs on its own beside the collection, which does not wait for it.
            InformAsViewed(_resultsService, _logger).Forget();
        }
        // Without a claim there is nothing to collect: the dialog only closes.
        if (applied)
            co_await Run(view->RunGiftCollection());
    }
    catch (const Platform::OperationCanceledException&)
    {
        // A cancelled flow returns without hiding the dialog or tracking anything.
        co_return;
    }
    catch (...)
    {
        // Emptying `applied` also drops the collection event, so a failed collection is not
        // reported as collected.
        Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), std::current_exception(),
                                                               "Challenge gift claiming flow failed");
        // The dialog still closes, so that the results go on to the ranking.
        applied.reset();
    }
    // The hide ends this presenter: what follows holds its own.
    co_await HideAndTrack(view, _gameEvents, _userData, std::move(applied));
}

Platform::Task<> ChallengeGiftDialogPresenter::HideAndTrack(DialogView* view,
                                                            std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                                                            std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                                                            std::optional<Claim> claim)
{
    // Being static with parameters taken by value, this coroutine reads no presenter member after
    // the hide. The event is sent only once the hide has completed.
    Platform::Task<> hidden = view->HideAsync();
    co_await hidden;
    const auto profile = userData->Profile();
    // Without a claim nothing is tracked. The profile is read after the hide: level 2 sends no
    // event, level 3 does, and so does a missing profile.
    if (claim && claim->results && !(profile && profile->Level == 2))
        gameEvents->TrackVotingResultCollect(*claim->results, claim->rewards);
}

} // namespace Drapo::PresentationLayer::ChallengeResult
